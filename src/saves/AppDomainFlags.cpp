/*
 * Gives all callers the same set of launch flags, while the first launch time is parsed from the
 * preferences at each call.
 */
#include "saves/AppDomainFlags.h"

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"

namespace tesselko {

AppDomainFlags& AppDomainFlags::Get() {
  return Global<AppDomainFlags>();
}

std::optional<std::int64_t> AppDomainFlags::FirstOpenTime() {
  return ParseNumber<std::int64_t>(Preferences::GetString(FirstOpenTimeKey));
}

}  // namespace tesselko
