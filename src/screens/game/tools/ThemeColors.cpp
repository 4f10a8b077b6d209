/*
 * Averages a sprite's visible pixels into one colour, and derives a darker, greyer shade of a
 * colour at the same hue. The two functions share no state.
 */
#include "screens/game/tools/ThemeColors.h"

#include <algorithm>
#include <cstdint>

#include "engine/gfx/Graphics.h"

namespace tesselko::ThemeColors {
namespace {

constexpr int ThemeSampleSize = 16;
// Of 255. Fainter pixels are left out.
constexpr int FaintestAlpha = 9;

// ITU-R BT.709.
constexpr Vec3 LumaWeights{0.2126f, 0.7152f, 0.0722f};
constexpr float DarkLuma = 0.18f;
constexpr float LightLuma = 0.90f;
constexpr float DarkValueFactor = 0.66f;
constexpr float LightValueFactor = 0.965f;
constexpr float DarkSaturationFactor = 0.88f;
constexpr float LightSaturationFactor = 0.55f;
constexpr float BrightestValue = 0.94f;

}  // namespace

std::optional<Color> TrySampleSpriteColor(const Sprite& sprite) {
  if (!sprite) return std::nullopt;
  const TexturePtr target = Texture::Create(Vec2Int(ThemeSampleSize));
  Graphics::BlitPart(sprite.texture, sprite.uv, target);
  const Bitmap sample = target->ReadPixels();

  glm::vec<3, std::int64_t> sum{0};
  std::int64_t alphaSum = 0;
  for (std::size_t at = 0; at < sample.pixels.size(); at += Bitmap::BytesPerPixel) {
    const std::uint8_t* pixel = &sample.pixels[at];
    const std::int64_t alpha = pixel[3];
    if (alpha < FaintestAlpha) continue;
    sum += decltype(sum){pixel[0], pixel[1], pixel[2]} * alpha;
    alphaSum += alpha;
  }
  // Reached when each pixel was fainter than the cutoff; it also keeps the division below from
  // dividing by zero.
  if (alphaSum == 0) return std::nullopt;
  // Dividing by the alpha sum undoes the weighting, and by 255 brings bytes to 0..1. Red 200 at
  // alpha 255 with red 100 at alpha 51 gives 56100 / 306 = 183, or 0.72.
  const Vec3 mean = Vec3(sum) / (static_cast<float>(alphaSum) * 255);
  return Color{mean.r, mean.g, mean.b};
}

Color CreateBottomColor(Color source) {
  const Vec3 rgb{source.r, source.g, source.b};
  const float value = std::max({rgb.r, rgb.g, rgb.b});
  // Black has no hue to keep, and `value` is a divisor below.
  if (value <= 0) return Color::Black();

  const float lightness = SmoothStep(0, 1, InverseLerp(DarkLuma, LightLuma, glm::dot(rgb, LumaWeights)));
  // A grey of 0.54 lies midway between the two lumas, so its factor is 0.8125 and its new value
  // about 0.44.
  const float newValue = std::min(value * Lerp(DarkValueFactor, LightValueFactor, lightness), BrightestValue);
  // At one hue, each channel's shortfall from the brightest is proportional to the saturation.
  const Vec3 shortfall = (1.0f - rgb / value) * Lerp(DarkSaturationFactor, LightSaturationFactor, lightness);
  // The brightest channel has no shortfall, so it becomes exactly `newValue`.
  const Vec3 shade = (1.0f - shortfall) * newValue;
  return {shade.r, shade.g, shade.b};
}

}  // namespace tesselko::ThemeColors
