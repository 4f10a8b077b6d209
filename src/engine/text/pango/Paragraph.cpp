#include "engine/text/pango/Paragraph.h"

#include <optional>

#include <pango/pangocairo.h>

#include "engine/core/Global.h"

namespace engine::pango {
namespace {

// Lines are placed by these and not by each font's own metrics, which differ by nearly a factor of two between
// scripts: a label keeps its height and its baseline in every language.
struct LineBox {
  float height;
  float baselineFromTop;
};
// Capitals and digits sit in the middle.
constexpr LineBox TextLine{1.2f, 0.955f};
constexpr LineBox IconLine{1.0f, 1.0f};

constexpr float MinLinePitchEms = 1.3f;
constexpr float MinGapBetweenLinesEms = 0.1f;
constexpr float MaxWrapWidthEms = 10'000;
// Text that runs on beyond this is cut off.
constexpr float MaxPicturePixels = 4096;

const LineBox& LineBoxOf(FontFace face) {
  return face == FontFace::Icons ? IconLine : TextLine;
}

float ToEms(int pangoUnits) {
  return static_cast<float>(pangoUnits) / Fonts::UnitsPerEm;
}

// The share of the spare room that lies to the left of the text, or above it.
float ShareBefore(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}
float ShareBefore(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// Pango lifts and lowers the scripts of a mixed line by baselines that these fonts do not declare.
void UseOneBaseline(PangoLayoutLine& line) {
  for (const GSList* run = line.runs; run; run = run->next) static_cast<PangoLayoutRun*>(run->data)->y_offset = 0;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style)
    : style(style), layout(Global<Fonts>().NewLayout(style.face, style.bold)) {
  char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout.get(), valid, -1);
  g_free(valid);
  CollectLines();
}

void Paragraph::Wrap(float width, Breaks breaks) {
  pango_layout_set_wrap(layout.get(), breaks == Breaks::BetweenWords ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout.get(), CeilToInt(Clamp(width, 0.0f, MaxWrapWidthEms) * Fonts::UnitsPerEm));
  CollectLines();
}

Vec2 Paragraph::Size() const {
  return {std::ranges::max(lines, {}, &Line::width).width,
          LineBoxOf(style.face).height + linePitch * static_cast<float>(lines.size() - 1)};
}

bool Paragraph::IsIcon() const {
  const GSList* runs = lines.front().glyphs->runs;
  return lines.size() == 1 && runs && !runs->next && Approximately(lines.front().width, 1) &&
         !lines.front().ink.IsEmpty() && static_cast<const PangoLayoutRun*>(runs->data)->glyphs->num_glyphs == 1;
}

Paragraph::Picture Paragraph::Draw(float pixelsPerEm, Vec2 boxPixels) const {
  std::vector<Vec2> starts;
  std::optional<Rect> ink;
  for (const Line& line : lines) {
    const Vec2 start = starts.emplace_back(LineStart(starts.size(), pixelsPerEm, boxPixels));
    if (line.ink.IsEmpty()) continue;
    const Rect lineInk = Rect::FromMinSize(start + line.ink.Min() * pixelsPerEm, line.ink.Size() * pixelsPerEm);
    ink = ink ? ink->Union(lineInk) : lineInk;
  }
  if (!ink) return {};

  // A clear pixel all round lets the edges fade when the picture is drawn between pixels.
  const Vec2 topLeft{std::floor(ink->x) - 1, std::ceil(ink->YMax()) + 1};
  const Vec2 bottomRight{std::ceil(ink->XMax()) + 1, std::floor(ink->y) - 1};
  Bitmap coverage = Bitmap::Filled(glm::min(glm::abs(bottomRight - topLeft), MaxPicturePixels));

  // White is the same in every byte order.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(coverage.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 coverage.size.x, coverage.size.y, coverage.RowBytes());
  cairo_t* cairo = cairo_create(surface);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  const float scale = pixelsPerEm * PANGO_SCALE / Fonts::UnitsPerEm;
  cairo_scale(cairo, scale, scale);
  // As outlines, because ready-made glyphs land on whole pixels and space small text unevenly.
  for (std::size_t index = 0; index < lines.size(); ++index) {
    cairo_move_to(cairo, (starts[index].x - topLeft.x) / scale, (topLeft.y - starts[index].y) / scale);
    pango_cairo_layout_line_path(cairo, lines[index].glyphs);
  }
  cairo_fill(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);

  const Vec2Int bottomLeft{topLeft.x, topLeft.y - coverage.size.y};
  return {std::move(coverage), bottomLeft};
}

void Paragraph::CollectLines() {
  lines.clear();
  linePitch = MinLinePitchEms;
  for (const GSList* item = pango_layout_get_lines(layout.get()); item; item = item->next) {
    auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
    UseOneBaseline(*glyphs);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(glyphs, &ink, &logical);
    const Line line{
        glyphs, ToEms(logical.width), {ToEms(ink.x), -ToEms(ink.y + ink.height), ToEms(ink.width), ToEms(ink.height)}};
    // Scripts that stack marks above and below their letters need more room.
    if (!lines.empty()) linePitch = std::max(linePitch, line.ink.YMax() - lines.back().ink.y + MinGapBetweenLinesEms);
    lines.push_back(line);
  }
}

// The baseline lies on a pixel boundary, which keeps the feet of the letters sharp.
Vec2 Paragraph::LineStart(std::size_t index, float pixelsPerEm, Vec2 boxPixels) const {
  const float top = boxPixels.y - (boxPixels.y - Size().y * pixelsPerEm) * ShareBefore(style.verticalAlign);
  const float firstBaseline = std::round(top - LineBoxOf(style.face).baselineFromTop * pixelsPerEm);
  return {(boxPixels.x - lines[index].width * pixelsPerEm) * ShareBefore(style.align),
          firstBaseline - std::round(linePitch * pixelsPerEm) * static_cast<float>(index)};
}

}  // namespace engine::pango
