#pragma once

#include <cstdlib>

#include "analytics/AnalyticCounters.h"
#include "engine/io/Preferences.h"
#include "play/game/GameScreenTest.h"
#include "play/soundness/Monkey.h"
#include "progress/journey/JourneyDataManager.h"
#include "saves/SaveAppService.h"

namespace tesselko {

// The first few seeds, or as many as TESSELKO_SEEDS asks for.
inline auto Seeds(int usualCount) {
  const char* count = std::getenv("TESSELKO_SEEDS");
  return testing::Range(0, count ? std::atoi(count) : usualCount);
}

// The whole game on a bad day. It may log what it likes, except an exception that nobody caught.
class SoundnessScenario : public GameScreenTest, public testing::WithParamInterface<int> {
protected:
  SoundnessScenario() { log.Allow(""); }

  void TearDown() override {
    if (HasFailure()) Shot(fmt::format("unsound-{}", GetParam()));
    GameScreenTest::TearDown();
    EXPECT_EQ(log.Count("Uncaught"), 0);
  }

  void UnlockJourney() {
    Preferences::SetInt(AnalyticCounters::CompletedPuzzles, JourneyDataManager::UnlockPuzzleCount);
    RelaunchToMainScene();
  }

  static void ExpectEveryPiece() {
    const Puzzle* puzzle = ScriptedPlayer::FindPuzzle();
    if (!puzzle) return;
    ASSERT_EQ(std::ssize(puzzle->PuzzlePieces()), puzzle->GetPiecesCount());
    for (const PuzzlePiece* piece : puzzle->PuzzlePieces()) {
      ASSERT_TRUE(piece);
      ASSERT_EQ(puzzle->PieceOf(piece->Location()), piece);
      const Vec2 position = piece->GetNode().Position();
      ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
    }
  }

  void Romp(int steps) {
    for (; steps > 0 && !HasFailure(); --steps) {
      monkey.Act(Host());
      ExpectEveryPiece();
    }
  }

  // With a sound server, a picture can be started and played.
  void ExpectPlayable() {
    RelaunchToMainScene();
    ASSERT_TRUE(monkey.GoHome(Host()));
    StartGame([](const auto& picture) { return !SaveAppService::GetPlayedGameByID(picture.PictureID()); });
    RunFor(1);
    EXPECT_TRUE(Player().Place(2));
  }

  Random random{static_cast<std::uint64_t>(GetParam())};
  Monkey monkey{random.Next()};
};

}  // namespace tesselko
