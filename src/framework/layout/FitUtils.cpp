/*
 * Tells tablets from phones by the screen's diagonal and keeps the column count in one global
 * value.
 */
#include "framework/layout/FitUtils.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"

namespace tesselko::FitUtils {
namespace {

constexpr float SmallestTabletInches = 7;
constexpr int PhoneColumns = 2;
constexpr int TabletColumns = 3;

struct Columns {
  int count = PhoneColumns;
};

}  // namespace

bool IsTablet() {
  // The density is checked first because it is the divisor: 1536 x 2048 at 264 gives about 9.7
  // inches.
  return Screen::Dpi() > 0 && glm::length(Screen::Size() / Screen::Dpi()) >= SmallestTabletInches;
}

void ChackPhoneType() {
  Global<Columns>().count = IsTablet() ? TabletColumns : PhoneColumns;
}

int picCount() {
  return Global<Columns>().count;
}

}  // namespace tesselko::FitUtils
