/*
 * Checks two pieces of game-screen arithmetic against worked numbers: where a batch of pieces
 * lands on the board, and which colours are derived for a theme. Grid and bottom-colour cases are
 * plain calculations. The sampling cases run on HostTest and fill a small texture first, then read
 * a colour back through a sprite's rectangle.
 */
#include <gtest/gtest.h>

#include "screens/game/tools/SendGrid.h"
#include "screens/game/tools/ThemeColors.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.005f);
  EXPECT_NEAR(actual.g, expected.g, 0.005f);
  EXPECT_NEAR(actual.b, expected.b, 0.005f);
}

TEST(SendGridTest, FillsFromTheMiddleOutAndStaysOnTheBoard) {
  const Rect board = Rect::FromCenterSize({10, 20}, {100, 100});
  using Points = std::vector<Vec2>;
  EXPECT_EQ(SendGrid(0, board, 4), Points{});
  EXPECT_EQ(SendGrid(1, board, 4), (Points{{10, 20}}));
  // Neighbours stand 1.5 pieces apart, 6 for a piece of 4, so two columns centred on x = 10 fall
  // at 7 and 13.
  EXPECT_EQ(SendGrid(3, board, 4), (Points{{7, 23}, {13, 23}, {7, 17}}));
  // Three columns: the middle one, x = 10, fills both its rows before the sides get a piece.
  EXPECT_EQ(SendGrid(5, board, 4), (Points{{10, 23}, {10, 17}, {4, 23}, {16, 23}, {4, 17}}));
  // Too narrow for the grid, and lower than one piece.
  EXPECT_EQ(SendGrid(3, Rect::FromCenterSize({}, {6, 2}), 4), (Points{{-1, 0}, {1, 0}, {-1, 0}}));
}

TEST(ThemeColorsTest, TheBottomStripDarkensDarkThemesMost) {
  const std::pair<Color, Color> cases[]{
      {Color::White(), {0.94f, 0.94f, 0.94f}},
      {{0.5f, 0.5f, 0.5f}, {0.393f, 0.393f, 0.393f}},
      // Value 0.4 x 0.66, saturation 1 x 0.88, at the same hue.
      {{0, 0.2f, 0.4f}, {0.032f, 0.148f, 0.264f}},
      {Color::Black(), Color::Black()},
  };
  for (const auto& [source, expected] : cases) ExpectNear(ThemeColors::CreateBottomColor(source), expected);
}

using ThemeSamplingTest = HostTest;

// The red sprite's rectangle also covers the empty third, so a plain average over it would not
// come out pure red.
TEST_F(ThemeSamplingTest, OnlyTheSpritesOwnVisiblePixelsCount) {
  // In thirds from the left: blue, red, and nothing.
  const TexturePtr texture = Texture::FromBitmap(Bitmap::Filled({48, 16}), {.filter = TextureFilter::Nearest});
  texture->Upload(Bitmap::Filled({16, 16}, Color::Hex(0x0000FF)));
  texture->Upload(Bitmap::Filled({16, 16}, Color::Hex(0xFF0000)), {16, 0});

  ExpectNear(ThemeColors::TrySampleSpriteColor({texture, {1 / 3.0f, 0, 2 / 3.0f, 1}}).value(), Color::Hex(0xFF0000));
  EXPECT_FALSE(ThemeColors::TrySampleSpriteColor({texture, {2 / 3.0f, 0, 1 / 3.0f, 1}}));
  EXPECT_FALSE(ThemeColors::TrySampleSpriteColor({}));
}

}  // namespace
}  // namespace tesselko
