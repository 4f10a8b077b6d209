#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tesselko {

// What AppDomain finds out at launch, kept down here where every layer can read it. Only AppDomain writes it.
struct AppDomainFlags {
  // The preference that holds the time of the first launch, as Unix seconds in decimal text.
  static constexpr std::string_view FirstOpenTimeKey = "FirstOpenTime";

  // This is the first launch of the installation.
  bool IsFirstOpenApp = true;
  // This launch began on the UTC date of the first.
  bool IsFirstDay = false;
  // The app services have passed their start-up check, so analytics may be sent.
  bool IsAppServicesInitialized = false;

  static AppDomainFlags& Get();
  // Nothing when the preference is missing or is no number.
  static std::optional<std::int64_t> FirstOpenTime();
};

}  // namespace tesselko
