/*
 * Turns a label's text into a textured quad and redoes the work only when it must. Render compares
 * its arguments and the shared language version with the last request; a difference, or an image
 * whose texture is gone, leads to Redraw. That shapes a Paragraph, lets Fit choose the em and the
 * line breaks, draws the coverage and stores it in the shared LabelAtlas.
 */
#include "engine/text/Label.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/pango/Paragraph.h"

namespace engine {
namespace {

using pango::Breaks;
using pango::Paragraph;

// A box that was sized by Measure must hold its text, whatever rounding happened on the way.
constexpr float SlackUnits = 0.5f;
constexpr int ShrinkSearchSteps = 6;
constexpr float SmallestShrink = 0.05f;

struct Shared {
  int languageVersion = 1;
  TextImage nothing;
};

bool Wraps(const TextStyle& style) {
  return style.wrap && style.face != FontFace::Icons;
}

// Breaks the lines for the largest em at which the text fits the box, and returns that em.
float Fit(Paragraph& paragraph, const TextStyle& style, Vec2 box) {
  // A side of no length sets no limit: the text is then only aligned to it.
  const Vec2 room{box.x > 0 ? box.x + SlackUnits : Infinity, box.y > 0 ? box.y + SlackUnits : Infinity};
  const auto largestEm = [&] { return std::min(room.x / paragraph.Size().x, room.y / paragraph.Size().y); };
  const auto fitsWrapped = [&](float em) {
    paragraph.Wrap(room.x / em, Breaks::BetweenWords);
    return em <= largestEm();
  };

  // The search keeps its answer between these two. The lower one is only assumed to fit until the
  // check after the loop.
  float fitting = style.size * Clamp(style.minShrink, SmallestShrink, 1.0f);
  float tooLarge = style.size;
  if (!Wraps(style) || style.size <= largestEm()) return Clamp(largestEm(), fitting, style.size);
  if (fitsWrapped(style.size)) return style.size;

  // Six halvings suffice: with size 40 and minShrink 0.5 the gap of 20 narrows to about 0.31. With
  // minShrink 1 both ends are equal and the loop is skipped.
  for (int step = 0; step < ShrinkSearchSteps && fitting < tooLarge; ++step) {
    const float em = (fitting + tooLarge) / 2;
    (fitsWrapped(em) ? fitting : tooLarge) = em;
  }
  // The last em tried may not be the one returned, so the lines are broken again for it. If words
  // are still too wide or the lines too high, words may be split, and what remains too large
  // overflows.
  if (!fitsWrapped(fitting)) paragraph.Wrap(room.x / fitting, Breaks::AlsoInsideWords);
  return fitting;
}

}  // namespace

Vec2 Label::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  if (text.empty() || style.size <= 0) return {};
  Paragraph paragraph{text, style};
  if (Wraps(style) && maxWidth > 0 && paragraph.Size().x * style.size > maxWidth + SlackUnits) {
    paragraph.Wrap((maxWidth + SlackUnits) / style.size, Breaks::AlsoInsideWords);
  }
  return paragraph.Size() * style.size;
}

void Label::SetLanguage(std::string_view tag) {
  Global<pango::Fonts>().SetLanguage(tag);
  // Each label finds its stored version outdated at its next Render and redraws.
  ++Global<Shared>().languageVersion;
}

const TextImage& Label::Render(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit) {
  const int languageVersion = Global<Shared>().languageVersion;
  const bool unchanged = request.text == text && request.style == style && request.boxSize == boxSize &&
                         request.pixelsPerUnit == pixelsPerUnit && request.languageVersion == languageVersion;
  if (!unchanged) request = {std::string{text}, style, boxSize, pixelsPerUnit, languageVersion};
  // A null image is not tried again while the request stays the same, so empty text or an unknown
  // icon name costs one attempt and one log entry.
  if (!unchanged || (image && !image->texture)) Redraw();
  return Image();
}

const TextImage& Label::Image() const {
  return image ? *image : Global<Shared>().nothing;
}

void Label::Redraw() {
  const auto& [text, style, boxSize, pixelsPerUnit, languageVersion] = request;
  image.reset();
  // Written as a negation so that NaN is turned away too.
  if (text.empty() || style.size <= 0 || !(pixelsPerUnit > 0) || !IsFinite(boxSize * pixelsPerUnit)) return;

  Paragraph paragraph{text, style};
  if (style.face == FontFace::Icons && !paragraph.IsIcon()) {
    Log::Error("There is no icon named \"{}\"", text);
    return;
  }
  const float em = Fit(paragraph, style, boxSize);
  const auto [coverage, bottomLeft] = paragraph.Draw(em * pixelsPerUnit, boxSize * pixelsPerUnit);
  if (coverage.IsEmpty()) return;

  image = Global<LabelAtlas>().Add(coverage);
  // The atlas knows only pixels; dividing gives units, so 64 pixels at 2 per unit span 32.
  if (image) image->bounds = Rect::FromMinSize(Vec2{bottomLeft} / pixelsPerUnit, Vec2{coverage.size} / pixelsPerUnit);
}

}  // namespace engine
