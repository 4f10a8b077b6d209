/*
 * Plays an ad service within the game, with placeholder cards for ads. Each request starts a
 * coroutine that waits before it signals, so no listener runs inside the call that caused it.
 * Full-screen ads go from Load through the `loaded` record to Show, which uses them up, while the
 * single banner has an endless loop of its own. The answer switches decide whether a request
 * succeeds, fails or stalls.
 */
#include "services/ads/LocalAdMediation.h"

#include <fmt/core.h>

#include "engine/core/Future.h"
#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/io/Reachability.h"
#include "services/Deployment.h"
#include "services/PlaceholderKit.h"
#include "services/ads/PlaceholderAdLayout.h"

namespace tesselko {
namespace {

constexpr float DpiAtDensityOne = 160;
// Equals the width of the tablet banner, which therefore fits across even the shorter side of any
// screen that counts as a tablet.
constexpr float SmallestTabletWidthDp = 728;
constexpr const char* NetworkName = "Placeholder";

struct Tariff {
  const char* format;
  double revenueUsd;
};

// In the order of AdFormat.
constexpr std::array<Tariff, AdFormatCount> Tariffs{{
    {"BANNER", 0.0002},
    {"INTER", 0.006},
    {"REWARDED", 0.012},
    {"APPOPEN", 0.004},
}};

// A listener that throws must not leave a card on screen that nothing can close.
template <class... Args>
void Tell(const Signal<Args...>& signal, const auto& value) {
  Guarded([&] { signal.Emit(value); });
}

// True when it ran out before the card was closed.
Task<bool> CountDown(Handle<Text> message, Future<> closed) {
  for (int left = LocalAdMediation::RewardCountdownSeconds; left > 0; --left) {
    message->SetText(ReplaceAll(PlaceholderKit::Localize("Your reward in {0}"), "{0}", std::to_string(left)));
    // Each second is timed from the start of its own round, on unscaled time. Closing the card
    // ends the wait early, and also wins when both happen in the same frame.
    co_await WaitUntil(
        [closed, end = Time::UnscaledNow() + 1] { return closed.IsDone() || Time::UnscaledNow() >= end; });
    if (closed.IsDone()) co_return false;
  }
  message->SetText(PlaceholderKit::Localize("Reward earned. Close to collect it."));
  co_return true;
}

}  // namespace

void LocalAdMediation::Initialize(const std::string& key) {
  if (initializeAnswer == StandInAnswer::Stall) return;
  // Settled at the call, so changing a switch during the latency has no effect on this answer.
  const bool success = initializeAnswer == StandInAnswer::Succeed && Deployment::Current().standIns.ads && !key.empty();
  tasks.Start([this, success]() -> Task<> {
    co_await WaitRealtime(StandInLatency);
    Tell(onInitialized, success);
  });
}

std::optional<std::vector<MediatedNetwork>> LocalAdMediation::Networks() {
  // Failing means that there is no list; stalling gives a list whose one network is still
  // initializing.
  if (networksAnswer == StandInAnswer::Fail) return std::nullopt;
  return std::vector<MediatedNetwork>{{NetworkName, networksAnswer == StandInAnswer::Stall}};
}

float LocalAdMediation::ScreenDensity() const {
  // A screen of 320 dpi has density 2. Lower or unknown values count as 1, so lengths never shrink
  // and nothing is divided by zero.
  return std::max(Screen::Dpi() / DpiAtDensityOne, 1.0f);
}

bool LocalAdMediation::IsTablet() const {
  return std::min(Screen::Size().x, Screen::Size().y) / ScreenDensity() >= SmallestTabletWidthDp;
}

void LocalAdMediation::CreateBanner(const std::string& unit, const BannerOptions& options) {
  // There is one banner for good, and later calls change nothing. An empty unit marks it as not
  // yet made, so a real one needs a name.
  if (!banner.unit.empty()) return;
  banner.unit = unit;
  banner.sizeDp = BannerSizeDp(IsTablet());
  banner.area = Rect::FromMinSize(options.topLeftDp * ScreenDensity(), banner.sizeDp * ScreenDensity());
  banner.areaScreen = Screen::Size();
  // The gap to the bottom edge is what FitBannerToScreen keeps when the screen changes, not the
  // distance from the top.
  banner.bottomGapDp = (static_cast<float>(Screen::Size().y) - banner.area.YMax()) / ScreenDensity();
  tasks.Start(RunBanner());
}

void LocalAdMediation::ShowBanner(const std::string& unit) {
  if (unit != banner.unit) return;
  banner.wanted = true;
  tasks.Start([this]() -> Task<> {
    co_await NextFrame();
    // Checks `wanted` again, so a HideBanner within the same frame wins. If no ad has arrived yet,
    // RunBanner presents it when it does.
    PresentBanner();
  });
}

void LocalAdMediation::HideBanner(const std::string& unit) {
  if (unit != banner.unit) return;
  banner.wanted = false;
  if (banner.view) banner.view->SetActive(false);
}

void LocalAdMediation::SetBannerAutoRefresh(const std::string& unit, bool refreshing) {
  if (unit == banner.unit) banner.refreshing = refreshing;
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
  tasks.Start([this, format, unit]() -> Task<> {
    if (co_await Fetch()) {
      // Recorded before the signal, so a listener may call Show at once.
      loaded.emplace(format, unit);
      Tell(Events(format).onLoaded, unit);
    } else {
      Tell(Events(format).onLoadFailed, unit);
    }
  });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unit) const {
  return loaded.contains({format, unit});
}

void LocalAdMediation::Show(AdFormat format, const std::string& unit) {
  // Taken out within the call, so IsReady is false right away and a second Show fails. The ad is
  // used up even when the showing fails or stalls.
  const bool wasLoaded = loaded.erase({format, unit}) > 0;
  if (showAnswer != StandInAnswer::Stall) tasks.Start(RunFullScreen(format, unit, wasLoaded));
}

Task<bool> LocalAdMediation::Fetch() {
  co_await WaitRealtime(StandInLatency);
  // A stalled load waits until the switch changes, then ends by the new answer.
  co_await WaitWhile([this] { return loadAnswer == StandInAnswer::Stall; });
  co_return loadAnswer == StandInAnswer::Succeed && !Reachability::IsSwitchedOff();
}

Task<> LocalAdMediation::RunBanner() {
  for (;;) {
    if (co_await Fetch()) {
      banner.hasAd = true;
      banner.isPaidFor = false;
      Tell(Events(AdFormat::Banner).onLoaded, banner.unit);
      PresentBanner();
    } else {
      // `hasAd` stays as it was, so an earlier ad remains up. The next try waits for the same
      // interval as after a success.
      Tell(Events(AdFormat::Banner).onLoadFailed, banner.unit);
    }
    // Only time on screen counts towards the next refresh.
    for (Seconds shown = 0; shown < BannerRefreshInterval;) {
      co_await NextFrame();
      FitBannerToScreen();
      if (banner.wanted && banner.refreshing) shown += Time::UnscaledDelta();
    }
  }
}

void LocalAdMediation::PresentBanner() {
  if (!banner.wanted || !banner.hasAd) return;
  FitBannerToScreen();
  if (!banner.view) banner.view = PlaceholderAdLayout::BuildBanner(banner.area);
  banner.view->SetActive(true);
  // Pays once for each loaded ad, when it first appears. Hiding and showing it again pays nothing
  // until RunBanner brings a new one.
  if (!std::exchange(banner.isPaidFor, true)) Pay(AdFormat::Banner, banner.unit);
}

void LocalAdMediation::FitBannerToScreen() {
  const Vec2Int screen = Screen::Size();
  if (screen == banner.areaScreen) return;
  banner.areaScreen = screen;
  const float density = ScreenDensity();
  const Vec2 made = banner.sizeDp * density;
  // Shrinks a banner that is too wide but never enlarges one: at density 2 the 640 by 100 pixels
  // become 600 by 93.75 on a screen 600 wide.
  const Vec2 size = made * std::min(static_cast<float>(screen.x) / made.x, 1.0f);
  const Vec2 topLeft{(static_cast<float>(screen.x) - size.x) / 2, screen.y - banner.bottomGapDp * density - size.y};
  banner.area = Rect::FromMinSize(glm::max(topLeft, Vec2{}), size);
  if (banner.view) PlaceholderAdLayout::PlaceBanner(*banner.view, banner.area);
}

// `unit` is taken by value because the coroutine outlives the call that passed it.
Task<> LocalAdMediation::RunFullScreen(AdFormat format, std::string unit, bool wasLoaded) {
  co_await NextFrame();
  AdEvents& events = Events(format);
  if (!wasLoaded || isFullScreenTaken || showAnswer == StandInAnswer::Fail)
    co_return Tell(events.onDisplayFailed, unit);

  isFullScreenTaken = true;
  const Future<> closed;
  const auto card = PlaceholderAdLayout::BuildFullScreen(format);
  card.close->onClick.Connect(*this, [closed] { closed.Complete(); });
  card.creative->onClick.Connect(*this, [&events, unit] { events.onClicked.Emit(unit); });
  Tell(events.onDisplayed, unit);
  Pay(format, unit);

  // Formats without a reward skip the countdown. Closing during it leaves `earned` false, and then
  // the wait below ends at once.
  const bool earned = format == AdFormat::Rewarded && co_await CountDown(card.message, closed);
  co_await closed;

  // The card is gone and the screen free before the listeners hear of it, so they can show the
  // next ad. The reward comes before onHidden.
  card.root->Destroy();
  isFullScreenTaken = false;
  if (earned) Tell(events.onRewardReceived, unit);
  Tell(events.onHidden, unit);
}

void LocalAdMediation::Pay(AdFormat format, const std::string& unit) {
  const Tariff& tariff = Tariffs.at(static_cast<std::size_t>(format));
  Tell(Events(format).onRevenuePaid, AdImpression{.revenueUsd = tariff.revenueUsd,
                                                  .networkName = NetworkName,
                                                  .adUnit = unit,
                                                  .format = tariff.format,
                                                  .networkPlacement = "local",
                                                  .creativeId = fmt::format("placeholder-{}", ++impressionCount)});
}

}  // namespace tesselko
