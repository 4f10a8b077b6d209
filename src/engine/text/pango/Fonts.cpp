#include "engine/text/pango/Fonts.h"

#include <string>

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/core/Strings.h"

namespace engine::pango {
namespace {

// The system's caches spare us opening the files. Its rules and its hundreds of other faces would only slow the start.
constexpr const char* Configuration = R"(<fontconfig>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/material-design-icons-iconfont</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*</glob></rejectfont>
    <acceptfont>
      <glob>*/Quicksand-Medium.*</glob> <glob>*/Quicksand-Bold.*</glob> <glob>*/MaterialIcons-Regular.*</glob>
      <glob>*/NotoSans-Regular.*</glob> <glob>*/NotoSans-Bold.*</glob> <glob>*/NotoSansCJK-*</glob>
      <glob>*/NotoSansArabic-*</glob> <glob>*/NotoSansHebrew-*</glob> <glob>*/NotoSansDevanagari-*</glob>
      <glob>*/NotoSansThai-*</glob> <glob>*/NotoSansSymbols*</glob> <glob>*/NotoSansMath-*</glob>
    </acceptfont>
  </selectfont>
</fontconfig>)";

struct HanForms {
  std::string_view tagStart;
  std::string_view family;
};

// The first that matches counts.
constexpr HanForms HanFormsByLanguage[] = {{"ja", "Noto Sans CJK JP"},      {"ko", "Noto Sans CJK KR"},
                                           {"zh-tw", "Noto Sans CJK TC"},   {"zh-hk", "Noto Sans CJK HK"},
                                           {"zh-hant", "Noto Sans CJK TC"}, {"", "Noto Sans CJK SC"}};

FcConfig* InstallConfiguration() {
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(Configuration), FcTrue);
  // Unless one is current by then, the first font map loads the system's configuration in the background.
  FcConfigSetCurrent(config);
  return config;
}

PangoFontMap* NewFontMap() {
  // It never changes, and is made once in a process: a font map does not give back its reference when it goes, so one
  // for each launch would leak.
  static FcConfig* const config = InstallConfiguration();
  PangoFontMap* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
  return fontMap;
}

// Fitting glyphs to the pixels of the size they are shaped at would be wrong at the size they are drawn at.
void TurnOffHinting(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

std::string_view FirstFamily(FontFace face, bool bold) {
  if (face == FontFace::Icons) return "Material Icons";
  if (face == FontFace::Display) return bold ? "Quicksand" : "Quicksand Medium";
  return "Noto Sans";
}

}  // namespace

Fonts::Fonts() : fontMap(NewFontMap()), context(pango_font_map_create_context(fontMap.get())) {
  TurnOffHinting(context.get());
  SetLanguage("en");
}

void Fonts::SetLanguage(std::string_view tag) {
  const std::string plainTag = ReplaceAll(ToLower(tag), "_", "-");
  pango_context_set_language(context.get(), pango_language_from_string(plainTag.c_str()));
  hanFamily = std::ranges::find_if(HanFormsByLanguage, [&](const HanForms& forms) {
                return plainTag.starts_with(forms.tagStart);
              })->family;
}

Owned<PangoLayout> Fonts::NewLayout(FontFace face, bool bold) const {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, fmt::format("{},Noto Sans,{}", FirstFamily(face, bold), hanFamily).c_str());
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, UnitsPerEm);

  Owned<PangoLayout> layout{pango_layout_new(context.get())};
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  return layout;
}

}  // namespace engine::pango
