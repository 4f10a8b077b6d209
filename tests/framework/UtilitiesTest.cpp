/*
 * Covers helpers for colours, countdowns, the first day, puzzle progress and exported pictures.
 * The time tests set both the clock, in milliseconds, and the zone's offset, in seconds, to tell
 * local time from UTC. The others compare a result with stored data or with the files written.
 */
#include "MenuSceneTest.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "framework/repositories/DataHandler.h"
#include "framework/util/ColorUtils.h"
#include "framework/util/GameUtil.h"
#include "framework/util/SaveShareUtils.h"
#include "framework/util/TimeFormatUtils.h"
#include "saves/SaveAppService.h"
#include "services/share/LocalShareSheet.h"

namespace tesselko {
namespace {

using Utilities = MenuSceneTest;

TEST(HexColors, AnythingButFourLengthsOfHexDigitsIsWhite) {
  // The second argument is the alpha, held to 0 and 1: here 2 counts as 1.
  EXPECT_EQ(ColorUtils::ParseHexColor("FF8800", 2), Color::Hex(0xFF8800));
  // Short form: F, 8 and 0 double to FF8800. The alpha passed in wins over the fourth digit.
  EXPECT_EQ(ColorUtils::ParseHexColor("#F803", -1), Color::Hex(0xFF8800, 0));
  // The fallback is opaque white, whatever alpha was asked for.
  for (const char* bad : {"", "#", "red", "12345", "##123", "-12345"}) {
    EXPECT_EQ(ColorUtils::ParseHexColor(bad, 0.5f), Color::White()) << bad;
  }
}

TEST_F(Utilities, CountdownsShowTheirTwoLargestUnits) {
  using namespace TimeFormatUtils;
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the last two are dropped. A second
  // unit of zero is still shown.
  for (const auto& [seconds, text] : {std::pair{90061, "1d 1h"}, {3600, "1h 0m"}, {61, "1m 1s"}, {-5, "0s"}}) {
    EXPECT_EQ(FormatDayHour(seconds), text);
  }
  WallClock::Set(500, 3600);
  // The text is local time. One hour east of UTC it means second 60, which is 59.5 seconds away
  // and rounds down.
  EXPECT_EQ(FormatCountdownFromNow("1970-01-01 01:01:00"), "59s");
  EXPECT_EQ(FormatCountdownFromNow("1970-01-01T01:01:00"), "");
}

TEST_F(Utilities, TheFirstDayEndsAtMidnightUtc) {
  EXPECT_FALSE(GameUtil::IsWithinTwoDay());
  // Second 86000, 400 seconds before midnight UTC.
  Preferences::SetString("FirstOpenTime", "86000");
  // One second before midnight UTC, though the local date has already changed. The case below is
  // the reverse.
  WallClock::Set(86'399'000, 7200);
  EXPECT_TRUE(GameUtil::IsWithinTwoDay());
  WallClock::Set(86'400'000, -7200);
  EXPECT_FALSE(GameUtil::IsWithinTwoDay());
}

TEST_F(Utilities, ProgressNeedsAGameToResume) {
  const auto play = [](const std::string& id, int placed, int total, bool hasSave) {
    SaveAppService::AddPlayedGame("", 0, "", id, "", "", placed, total);
    if (hasSave) EXPECT_TRUE(Files::Write(Paths::Get().data / "SavedGames" / id, R"({"puzzleId":")" + id + R"("})"));
    return DataHandler::GetPuzzleProgress(id);
  };
  EXPECT_EQ(play("a", 37, 100, true), 37);
  EXPECT_EQ(play("b", 37, 100, false), 0);
  // A total of 0 must give 0, not a division by it.
  EXPECT_EQ(play("c", 3, 0, true), 0);
}

TEST_F(Utilities, ExportedPicturesAreSquareAndStayInTheirFolders) {
  const auto red = Texture::FromBitmap(Bitmap::Filled({64, 48}, {1, 0, 0}));
  const auto& sheet = Provide<ShareSheet>(std::make_unique<LocalShareSheet>(true));
  SaveShareUtils::PicShare(red, "/../../evil");
  // With no texture, the file made by the call above is shared.
  SaveShareUtils::PicShare(nullptr, "/../../evil");
  SaveShareUtils::PicSave(red, "/../../evil");
  AwaitText("Picture saved in album");
  EXPECT_EQ(sheet.Requests().size(), 2u) << "the second time the file is reused";

  for (const auto& folder : {Paths::Get().data / "Share", Paths::Get().pictures / "Tesselko"}) {
    const auto files = Files::List(folder);
    ASSERT_EQ(files.size(), 1u) << folder;
    const Bitmap picture = ImageCodec::Decode(*Files::Read(files[0])).bitmap;
    ASSERT_EQ(picture.size, Vec2Int(1024, 1024));
    // Near the far corner, so the 64 by 48 picture must fill the square without bars.
    EXPECT_NEAR(picture.At({1000, 1000}).r, 1, 0.02);
  }
}

}  // namespace
}  // namespace tesselko
