#include "Scenarios.h"

#include "BareLoop.h"
#include "Probes.h"
#include "Process.h"
#include "Session.h"
#include "engine/core/Screen.h"
#include "engine/gfx/Graphics.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/MainMenuBar.h"
#include "screens/home/list/HomeTreeScrollView.h"

namespace tesselko::bench {
namespace {

constexpr int MostPieces = 400;

Vec2 ScreenPoint(float x, float y) {
  return Screen::Size() * Vec2{x, y};
}

// The main thread's processor time for `step`, which runs one frame, and for handing that frame to the rasteriser.
double FrameCost(Session& session, const std::function<void()>& step) {
  const double start = Probes::CpuMilliseconds();
  step();
  session.Host().Draw();
  const double cost = Probes::CpuMilliseconds() - start;
  Graphics::Finish();
  return cost;
}

template <int PieceCount>
void SetUpPuzzle(Session& session, Readings& readings) {
  Puzzle& puzzle = *Session::GameScreen().puzzle;
  const Trackable listener;
  double start = 0;
  // Raised by Initialize before it starts any work.
  puzzle.OnPuzzleSizeUpdated.Connect(listener, [&] { start = Probes::WallMilliseconds(); });

  session.ChooseGame(PieceCount);
  session.RunUntil([&] { return puzzle.IsActive(); }, "the set-up");
  Graphics::Finish();
  const double time = Probes::WallMilliseconds() - start;
  if (puzzle.trayPiecesParent->ChildCount() != PieceCount) throw std::runtime_error{"The tray is not full"};
  readings.Add(fmt::format("setUp{}", PieceCount), time);
}

void MeasureDrag(Session& session, Readings& readings) {
  constexpr int FramesPerCircle = 60;
  constexpr int Circles = 4;
  constexpr float RadiusPixels = 150;

  // One from the middle of the picture, which cannot snap on the way.
  const Puzzle& puzzle = *ScriptedPlayer::FindPuzzle();
  PuzzlePiece& piece = **std::ranges::find_if(puzzle.PuzzlePieces(), [](const PuzzlePiece* candidate) {
    return candidate->State() == PuzzlePieceState::Tray && !candidate->IsCorner();
  });
  ScriptedPlayer player = session.Player();
  if (!player.Grab(piece)) throw std::runtime_error{"The player could not take a piece"};
  player.Steer(piece, puzzle.PuzzleBoardWorldRect().Center());

  for (int circle = 0; circle <= Circles; ++circle) {
    double cost = 0;
    long allocations = 0;
    for (int frame = 0; frame < FramesPerCircle; ++frame) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / FramesPerCircle;
      const Vec2 point = player.Finger() + Vec2{std::cos(angle), std::sin(angle)} * RadiusPixels;
      const std::function step = [&] { session.Fingers().MoveTo(point); };
      const long before = Probes::Allocations();
      cost += FrameCost(session, step);
      allocations += Probes::Allocations() - before;
      if (circle > 0) readings.Add("dragDrawCalls", Graphics::Stats().drawCalls);
    }
    // The drag is steady from the second circle on.
    if (circle == 0) continue;
    readings.Add("dragFrame", cost / FramesPerCircle);
    readings.Add("dragAllocations", static_cast<double>(allocations) / FramesPerCircle);
  }
  if (!ScriptedPlayer::FindTray()->HasMoveingPiece()) throw std::runtime_error{"The piece was let go too soon"};
  player.Release();
}

void MeasureWholeFrame(Session& session, Readings& readings) {
  constexpr int Frames = 60;
  const BareLoop bare{Session::GameScreen()};
  for (int frame = 0; frame < Frames; ++frame) {
    const double start = Probes::WallMilliseconds();
    session.Host().RunFrame();
    session.Show();
    const double between = Probes::WallMilliseconds();
    bare.Draw();
    Graphics::Finish();
    readings.Add("bareFrame", Probes::WallMilliseconds() - between);
    readings.Add("wholeFrame", between - start);
  }
}

void PlayLargestPuzzle(Session& session, Readings& readings) {
  session.ChooseGame(MostPieces);
  session.AwaitGame();
  session.Place(MostPieces / 2);
  session.Watch(2);
  MeasureDrag(session, readings);
  session.Place(MostPieces - 1 - ScriptedPlayer::PlacedCount());
  session.Watch(4);
  MeasureWholeFrame(session, readings);
}

ScrollRect& HomeList() {
  return LibraryPanel::Find()->libraryTreeScrollView->mLoopListView->Scroll();
}

// Down a list that is seen for the first time, so pages and pictures arrive on the way.
void FlingHomeList(Session& session, Readings& readings) {
  constexpr int Flings = 6;
  constexpr int StrokeFrames = 8;
  constexpr int GlideFrames = 52;

  Hand& hand = session.Fingers();
  const float top = HomeList().Content()->AnchoredPosition().y;
  const long decodedBefore = Probes::PicturesDecoded();
  double cost = 0;
  for (int fling = 0; fling < Flings; ++fling) {
    cost += FrameCost(session, [&] { hand.Press(ScreenPoint(0.3f, 0.3f)); });
    for (int frame = 1; frame <= StrokeFrames; ++frame) {
      const float share = static_cast<float>(frame) / StrokeFrames;
      cost += FrameCost(session, [&] { hand.MoveTo(ScreenPoint(0.3f, 0.3f + 0.4f * share)); });
    }
    cost += FrameCost(session, [&] { hand.Release(); });
    for (int frame = 0; frame < GlideFrames; ++frame) cost += FrameCost(session, [&] { session.Host().RunFrame(); });
  }
  if (HomeList().Content()->AnchoredPosition().y - top < Flings * Screen::Size().y / 2) {
    throw std::runtime_error{"The home list did not glide"};
  }
  readings.Add("flingFrame", cost / (Flings * (StrokeFrames + GlideFrames + 2)));
  readings.Add("flingDecodes", static_cast<double>(Probes::PicturesDecoded() - decodedBefore));
}

// Slowly enough for every picture to be loaded.
void BrowseEverything(Session& session) {
  constexpr Seconds LookTime = 1;
  Hand& hand = session.Fingers();
  const auto readOn = [&] {
    hand.Drag(ScreenPoint(0.3f, 0.2f), ScreenPoint(0.3f, 0.8f));
    session.Watch(LookTime);
  };
  for (float before = -Infinity; std::abs(HomeList().Content()->AnchoredPosition().y - before) > 1;) {
    before = HomeList().Content()->AnchoredPosition().y;
    readOn();
  }
  while (HomeList().Content()->AnchoredPosition().y > 1) {
    hand.Drag(ScreenPoint(0.3f, 0.7f), ScreenPoint(0.3f, 0.1f));
    session.Host().RunFor(LookTime);
  }

  const auto& tabs = FindActive("MainMenuCanvas")->GetInChildren<MainMenuBar>()->tabToggleComponents;
  for (const auto& tab : tabs | std::views::drop(1)) {
    hand.Tap(tab->GetNode());
    session.Watch(LookTime);
    for (int screens = 0; screens < 3; ++screens) readOn();
  }
  hand.Tap(tabs.front()->GetNode());
  session.Watch(LookTime);
}

void PlayTwentyGames(Session& session, Readings& readings) {
  constexpr int Games = 20;
  constexpr int PiecesPerPicture = 40;

  BrowseEverything(session);
  for (int game = 1; game <= Games; ++game) {
    session.ChooseGame(MostPieces);
    session.AwaitGame();
    while (const int left = MostPieces - ScriptedPlayer::PlacedCount()) {
      session.Place(std::min(left, PiecesPerPicture));
      session.Show();
    }
    session.LeaveFinishedGame();
    readings.Add(fmt::format("residentAfter{}", game), Probes::ResidentMebibytes());
  }
  readings.Add("peakResident", Probes::PeakResidentMebibytes());
}

constexpr Scenario All[]{{"set-up-36", SetUpPuzzle<36>},
                         {"set-up-400", SetUpPuzzle<MostPieces>},
                         {"play", PlayLargestPuzzle},
                         {"fling", FlingHomeList},
                         {"memory", PlayTwentyGames, false}};

}  // namespace

std::span<const Scenario> Scenarios() {
  return All;
}

void MeasureFirstFrame(Readings& readings) {
  const TempFolder dataFolder;
  const double start = Probes::WallMilliseconds();
  Process game{"tesselko", {"--data-dir", dataFolder.Path(), "--size", "1080x1920"}, STDERR_FILENO};
  while (const auto line = game.ReadLine()) {
    if (line->ends_with("The first frame is on screen")) {
      return readings.Add("firstFrame", Probes::WallMilliseconds() - start);
    }
  }
}

}  // namespace tesselko::bench
