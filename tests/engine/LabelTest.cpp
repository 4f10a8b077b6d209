/*
 * Measures and renders texts in many scripts and checks their size, place, icons and texture
 * memory. Label::Measure gives a size without drawing; Render returns a TextImage with a texture,
 * the part of it that holds the text and the bounds in the box. PixelsOf cuts that part out, so
 * two renderings can be compared wherever they lie in a texture. The language is set for all
 * labels, not for one.
 */
#include "engine/gfx/Graphics.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "support/HostTest.h"

namespace engine {
namespace {

using Labels = HostTest;

// Slack for comparing drawn bounds with measured widths.
constexpr float MarginUnits = 3;

Bitmap PixelsOf(const TextImage& image) {
  const Vec2 page = image.texture->Size();
  // Texture coordinates count from the bottom and bitmap rows from the top. A part from 0.25 to
  // 0.5 therefore starts half way down the page.
  return image.texture->ReadPixels().Cropped(Vec2{image.uv.x, 1 - image.uv.YMax()} * page, image.uv.Size() * page);
}

Bitmap Draw(std::string_view text, const TextStyle& style = {}) {
  // The temporary label lives until PixelsOf has returned, so its image can still be read.
  return PixelsOf(Label{}.Render(text, style, {400, 100}, 1));
}

constexpr std::string_view Sentences[] = {
    "Drag the pieces from the tray onto the board to finish the picture",
    "Перетащите детали на поле, чтобы собрать картинку",
    "Kéo các mảnh ghép từ khay lên bảng để hoàn thành",
    "اسحب القطع من الدرج إلى اللوحة لإكمال 25 صورة",
    "גררו את החלקים אל הלוח כדי להשלים את התמונה",
    "तस्वीर पूरी करने के लिए टुकड़ों को बोर्ड पर खींचें",
    "ลากชิ้นส่วนจากถาดไปยังกระดานเพื่อต่อภาพให้เสร็จ",
    "ピースをトレイから盤面にドラッグして絵を完成させましょう",
    "조각을 판으로 끌어다 놓아 그림을 완성하세요",
};

TEST_F(Labels, EveryScriptWrapsAndFitsTheBoxItMeasured) {
  Node& canvas = AddCanvas();
  for (float top = 0; const std::string_view sentence : Sentences) {
    for (const FontFace face : {FontFace::Body, FontFace::Display}) {
      SCOPED_TRACE(sentence);
      const bool isTitle = face == FontFace::Display;
      const TextStyle style{.face = face, .bold = isTitle};
      const Vec2 size = Label::Measure(sentence, style, 500);
      EXPECT_LE(size.x, 501);
      // More than twice the height of the unwrapped text means at least three lines.
      EXPECT_GT(size.y, Label::Measure(sentence, style).y * 2);

      // It was not shrunk, and did not gain a line.
      EXPECT_NEAR(Label{}.Render(sentence, style, size, 2).bounds.height, size.y, style.size / 2);
      EXPECT_NEAR(Label{}.Render(sentence, style, size, 2).bounds.width, size.x, style.size);
      canvas.AddChild("Label")
          .Place({isTitle, 1}, {0, top}, {540, 210})
          .Add<Text>(std::string{sentence}, style, Color::Hex(0x2F7DF6));
    }
    top -= 210;
  }
  RunFrames();
  Shot("scripts");
}

TEST_F(Labels, AWordShrinksBeforeItIsBroken) {
  const std::string_view word = "Einstellungen";
  const Vec2 natural = Label::Measure(word, {});
  // The box is tall enough that only its width can force a change.
  const auto boundsIn = [&](float share) { return Label{}.Render(word, {}, {natural.x * share, 500}, 1).bounds; };

  // At 70 percent the word stays whole in a smaller font: lower than before and about as wide as
  // the box.
  EXPECT_LT(boundsIn(0.7f).height, natural.y * 0.8f);
  EXPECT_NEAR(boundsIn(0.7f).width, natural.x * 0.7f, 3 * MarginUnits);
  // At 30 percent shrinking alone would make it too small, so it is broken into lines and grows
  // taller again.
  EXPECT_GT(boundsIn(0.3f).height, natural.y * 0.8f);
  EXPECT_LT(boundsIn(0.3f).width, natural.x * 0.3f + MarginUnits);
}

TEST_F(Labels, AlignInTheirBox) {
  const auto bounds = [](HorizontalAlign align, VerticalAlign verticalAlign) {
    // Bounds are in units of the box, so the scale of 0.5 does not change them.
    return Label{}.Render("H", {.align = align, .verticalAlign = verticalAlign}, {400, 200}, 0.5f).bounds;
  };
  EXPECT_LT(glm::distance(bounds(HorizontalAlign::Center, VerticalAlign::Middle).Center(), {200, 100}), 2);
  // The corners allow more slack than the centre, since a letter does not fill its line to the
  // edges.
  EXPECT_LT(glm::distance(bounds(HorizontalAlign::Left, VerticalAlign::Bottom).Min(), {0, 0}), 12);
  EXPECT_LT(glm::distance(bounds(HorizontalAlign::Right, VerticalAlign::Top).Max(), {400, 200}), 12);
}

TEST_F(Labels, IconsGoByNameAndWrongNamesAreErrors) {
  const TextStyle icon{.face = FontFace::Icons, .size = 48, .bold = true};
  for (const std::string_view name : {"settings", "arrow_back_ios_new", "10k", "123"}) {
    // A single square of the font size means that the name became one symbol instead of a row of
    // letters.
    EXPECT_EQ(Label::Measure(name, icon), Vec2(48, 48)) << name;
    EXPECT_TRUE(Label{}.Render(name, icon, {48, 48}, 1).texture) << name;
  }
  // A known name with a letter added must not match by its beginning.
  for (const std::string_view name : {"settingsx", "no_such_icon", "x", "?"}) {
    log.Expect(fmt::format("no icon named \"{}\"", name));
    EXPECT_FALSE(Label{}.Render(name, icon, {48, 48}, 1).texture) << name;
  }
}

TEST_F(Labels, TheLanguagePicksTheFormOfChineseCharacters) {
  Label label;
  const auto drawIn = [&](std::string_view language) {
    Label::SetLanguage(language);
    // One label draws the same text each time, so it has to notice the new language and not return
    // its earlier image.
    return PixelsOf(label.Render("直骨", {}, {400, 100}, 1));
  };
  // Each call sets its own language, so the order in which the two sides are evaluated does not
  // matter.
  EXPECT_FALSE(drawIn("ja") == drawIn("zh"));
  EXPECT_FALSE(drawIn("zh_TW") == drawIn("zh"));
}

TEST_F(Labels, OddTextsAreHarmless) {
  for (const std::string_view blank : {"", " ", "\n"}) EXPECT_FALSE(Label{}.Render(blank, {}, {100, 50}, 1).texture);
  // Invalid bytes must not make the rest of the text vanish.
  EXPECT_FALSE(Draw("bad \xFF\xC3 bytes").IsEmpty());
  // Without wrapping this is one line far wider than the box.
  EXPECT_FALSE(Draw(std::string(3000, 'W'), {.wrap = false}).IsEmpty());
}

TEST_F(Labels, ATextThatKeepsChangingNeitherGrowsTheAtlasNorHarmsOthers) {
  Label title;
  // A copy, because the title is rendered again below while this image must keep its texture, as
  // if it were still waiting to be drawn.
  const TextImage batched = title.Render("Title", {}, {400, 100}, 1);
  const Bitmap titlePixels = PixelsOf(batched);

  const std::size_t bytesBefore = Graphics::Stats().textureBytes;
  Label timer;
  // Each text is new and large, so keeping all 150 would take far more than the 8 MiB allowed
  // below.
  for (int second = 0; second < 150; ++second) timer.Render(std::to_string(10'000 + second), {}, {400, 100}, 12);
  EXPECT_LE(Graphics::Stats().textureBytes - bytesBefore, 8u << 20);

  // The room of old texts may be used again, but not while an image still refers to it.
  EXPECT_TRUE(PixelsOf(batched) == titlePixels);
  const TextImage& redrawn = title.Render("Title", {}, {400, 100}, 1);
  // The same text now lies in another texture, and must look the same there.
  EXPECT_NE(redrawn.texture, batched.texture);
  EXPECT_TRUE(PixelsOf(redrawn) == titlePixels);
}

}  // namespace
}  // namespace engine
