/*
 * Checks small rules of the game screen by their boundary values: praise for progress, the place
 * of the finished picture, the choice of a piece count and the moment to ask for a rating. The
 * rating rule needs the host for its stored preferences, the others run without one.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "screens/game/PlayEffectData.h"
#include "screens/game/chooser/PieceCountStrip.h"
#include "screens/game/completion/CompletionDisplayLayout.h"
#include "screens/game/completion/CompletionRewards.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

TEST(Praise, OnePlacementEarnsOnePraiseAndUsesUpAllItReached) {
  PlayEffectData game;
  EXPECT_EQ(game.Reach({.percent = 19}), std::nullopt);
  EXPECT_EQ(game.Reach({.percent = 20}), Praise::Great);
  EXPECT_EQ(game.Reach({.percent = 21}), std::nullopt);
  // Border and 85 percent are reached at once. One praise is given and the others are spent, so 99
  // percent brings nothing more.
  EXPECT_EQ(game.Reach({.percent = 85, .hasWholeSide = true, .hasWholeBorder = true}), Praise::Good);
  EXPECT_EQ(game.Reach({.percent = 99, .hasWholeSide = true, .hasWholeBorder = true}), std::nullopt);

  PlayEffectData resumed;
  // The result is ignored on purpose: this first call uses up what a resumed game had already
  // reached.
  resumed.Reach({.percent = 65, .hasWholeSide = true});
  EXPECT_EQ(resumed.Reach({.percent = 84, .hasWholeSide = true}), std::nullopt);
  EXPECT_EQ(resumed.Reach({.percent = 85, .hasWholeSide = true}), Praise::Excellent);
}

TEST(CompletionDisplayLayout, ThePictureTakesTheLargerBandBesideThePanel) {
  const Rect area{-500, -1000, 1000, 2000};
  struct Case {
    std::optional<Rect> panel;
    float y;
    float scale;
  };
  for (const auto& [panel, y, scale] : {
           // The panel ends at -200, so the free band runs from there to 1000 with its middle at
           // 400. With a height of 1320 the band is 680 and the scale drops to 0.6. At 1800 only
           // 200 remain, yet the scale holds at 0.45. A panel that fills the area counts like
           // none.
           Case{Rect{-500, -1000, 1000, 800}, 400, 0.9f},
           Case{Rect{-500, -1000, 1000, 1320}, 660, 0.6f},
           Case{Rect{-500, -1000, 1000, 1800}, 900, 0.45f},
           Case{Rect{-500, 200, 1000, 800}, -400, 0.9f},
           Case{area, 0, 0.9f},
           Case{std::nullopt, 0, 0.9f},
       }) {
    const CompletionDisplayLayout layout = CalculateCompletionDisplayLayout(area, panel, {1000, 1000});
    EXPECT_EQ(layout.anchoredPosition, Vec2(0, y));
    EXPECT_FLOAT_EQ(layout.scale, scale);
  }
}

TEST(PieceCountStrip, HalfwayPositionsBelongToTheHigherCount) {
  // Six counts lie 0.2 apart from 0 to 1, so 0.1 is halfway between the first two and goes to
  // index 1. Positions outside the strip take the nearest end.
  for (const auto& [position, index] : {std::pair{-0.2f, 0}, {0.099f, 0}, {0.1f, 1}, {0.3f, 2}, {0.9f, 5}, {1.3f, 5}}) {
    EXPECT_EQ(PieceCountStrip::IndexAt(position), index) << position;
  }
}

using RatingRule = HostTest;

TEST_F(RatingRule, AsksAtTheSecondCompletionOfADayAndTreatsABadCounterAsNone) {
  const std::string today = WallClock::LocalNow().Format("yyyyMMdd");
  // An old date, an empty text, a missing date, a count that is no number and a negative count all
  // start the day at zero, so the second completion asks.
  for (const std::string& stored : {std::string{"1_20200101"}, {}, {"rubbish"}, "x_" + today, "-1_" + today}) {
    Preferences::SetString("Favorat_complete_count", stored);
    EXPECT_FALSE(CompletionRewards::CountCompletionForRating()) << stored;
    EXPECT_TRUE(CompletionRewards::CountCompletionForRating()) << stored;
    EXPECT_FALSE(CompletionRewards::CountCompletionForRating()) << stored;
  }

  // This would be the second completion of the day, but three popups already shown prevent the
  // question and leave the counter untouched.
  Preferences::SetString("Favorat_complete_count", "1_" + today);
  Preferences::SetInt("FavorablePopupShowCount", 3);
  EXPECT_FALSE(CompletionRewards::CountCompletionForRating());
  EXPECT_EQ(Preferences::GetString("Favorat_complete_count"), "1_" + today);
}

}  // namespace
}  // namespace tesselko
