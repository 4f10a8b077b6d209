#include "ads/AdPacing.h"

#include "engine/core/Time.h"
#include "saves/AppDomainFlags.h"

namespace tesselko {
namespace {

// A returning player is left alone for this much real time, or until the first game starts.
constexpr Seconds LaunchGrace = 30;
// A newcomer is left alone for this much game time, or until this many games have started.
constexpr Seconds NewbieCDTime = 180;
constexpr int NewbieGames = 4;

}  // namespace

void AdPacing::Advance(Seconds delta) {
  curAdDCTime += delta;
  if (AppDomainFlags::Get().IsFirstOpenApp) curNewbieCDTime += delta;
}

void AdPacing::NoteServiceInitialized() {
  if (!sdkInitializedAt) sdkInitializedAt = Time::UnscaledNow();
}

bool AdPacing::CheckAdShow(bool needNewbieProtection) {
  if (IsInLaunchGrace() || (needNewbieProtection && IsNewcomer()) || curAdDCTime < AdCDOfficeTime) return false;
  RestartCooldown();
  return true;
}

bool AdPacing::IsInLaunchGrace() const {
  if (AppDomainFlags::Get().IsFirstDay) return false;
  return !sdkInitializedAt || (openPuzzleTimes == 0 && Time::UnscaledNow() - *sdkInitializedAt <= LaunchGrace);
}

bool AdPacing::IsNewcomer() const {
  return AppDomainFlags::Get().IsFirstOpenApp && curNewbieCDTime < NewbieCDTime && openPuzzleTimes < NewbieGames;
}

}  // namespace tesselko
