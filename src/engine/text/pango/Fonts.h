#pragma once

#include <memory>
#include <string_view>

#include <pango/pango.h>

#include "engine/text/TextStyle.h"

namespace engine::pango {

struct Unreference {
  void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Owned = std::unique_ptr<T, Unreference>;

// The few fonts that the game uses, apart from whatever else the system has and however it is set up.
class Fonts {
public:
  // Every text is shaped at this one size and scaled, so its lines break alike at every window size.
  static constexpr int UnitsPerEm = 64 * PANGO_SCALE;

  Fonts();

  void SetLanguage(std::string_view tag);
  Owned<PangoLayout> NewLayout(FontFace face, bool bold) const;

private:
  Owned<PangoFontMap> fontMap;
  Owned<PangoContext> context;
  std::string_view hanFamily;
};

}  // namespace engine::pango
