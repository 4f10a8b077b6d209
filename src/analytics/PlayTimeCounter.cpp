/*
 * Adds up active play time frame by frame and reports each milestone it passes. Start must load
 * the total and the reported milestones before Update runs, since Update uses the total unchecked.
 * The total is saved periodically and whenever the application pauses, loses focus or the
 * component is destroyed.
 */
#include "analytics/PlayTimeCounter.h"

#include <array>

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "saves/AppDomainFlags.h"

namespace tesselko {
namespace {

constexpr std::array MilestoneMinutes{2, 5, 10, 20, 30, 40, 50, 60};
constexpr Seconds Minute = 60;
constexpr int FramesBetweenSaves = 1800;
constexpr std::string_view TotalKey = "D0_TotalPlayTime";

std::string MilestoneKey(int minutes) {
  return fmt::format("D0_Milestone_{}", minutes);
}

void Report(int minutes) {
  AppAnalyticHandler::LogEvent(fmt::format("d0_{}m_play", minutes));
  if (const auto token = AttributionEventToken::GetPlayTimeToken(minutes)) AnalyticsAttribution::TrackEvent(*token);
  // Stored only for milestones that were reported; Start reads the mark back so that a later
  // launch does not report them again.
  Preferences::SetInt(MilestoneKey(minutes), 1);
  Preferences::Flush();
}

}  // namespace

bool PlayTimeCounter::IsWithinFirst24Hours() {
  const auto firstOpenTime = AppDomainFlags::FirstOpenTime();
  return firstOpenTime && WallClock::UnixSeconds() - SecondsPerDay <= *firstOpenTime;
}

void PlayTimeCounter::Start() {
  for (const int minutes : MilestoneMinutes) {
    if (Preferences::GetInt(MilestoneKey(minutes)) == 1) triggeredMilestones.insert(minutes);
  }
  totalPlayTime = Preferences::GetFloat(TotalKey);
  Log::Info("[PlayTimeCounter] Started with total play time: {:.2f} minutes", *totalPlayTime / Minute);
}

void PlayTimeCounter::Update() {
  if (!isGameActive) return;
  *totalPlayTime += Time::Delta();
  CheckMilestones();
  if (Time::Frame() % FramesBetweenSaves == 0) Preferences::SetFloat(TotalKey, *totalPlayTime);
}

void PlayTimeCounter::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void PlayTimeCounter::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

void PlayTimeCounter::CheckMilestones() {
  for (const int minutes : MilestoneMinutes) {
    // Milestones ascend, so the first one not reached ends the search: at 400 seconds, 2 and 5
    // minutes have passed and 10 stops the loop.
    if (*totalPlayTime < static_cast<Seconds>(minutes) * Minute) return;
    // The insertion comes first, so a milestone reached too late is also remembered and not
    // examined again each frame.
    if (triggeredMilestones.insert(minutes).second && IsWithinFirst24Hours()) Report(minutes);
  }
}

void PlayTimeCounter::Save() const {
  if (!totalPlayTime) return;
  Preferences::SetFloat(TotalKey, *totalPlayTime);
  Preferences::Flush();
}

}  // namespace tesselko
