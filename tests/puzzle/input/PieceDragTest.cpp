/*
 * Drags one loose piece about the board and checks where it is drawn in relation to the finger,
 * with and without a native source of touch positions. Each test lays the piece between cells,
 * presses on it, and compares its centre on the screen with the start plus the finger's travel. A
 * rising finger adds a lead, which keeps the piece above it. The fake relay has to be provided
 * before the puzzle begins.
 */
#include "puzzle/tray/PlayAreaTest.h"
#include "services/android/AbsentAndroidBridge.h"

namespace tesselko {
namespace {

class PieceDragTest : public PlayAreaTest {
protected:
  // Stands in for the Java side by answering with a point packed into one number, or with -1 when
  // there is none.
  struct Relay : AbsentAndroidBridge {
    std::function<std::int64_t()> FindStaticLongMethod(std::string_view, std::string_view method) override {
      const bool isDown = method == "getDownPacked";
      return [this, isDown]() -> std::int64_t {
        if (broken) throw std::runtime_error{"gone"};
        const std::optional<Vec2>& point = isDown ? down : position;
        if (!point) return -1;
        // Each coordinate is in 256ths of a pixel, x in the upper half and y in the lower: 100.5
        // and 20.25 become 25728 and 5184. The unsigned cast keeps the sign bits of a negative y
        // from overwriting x.
        return std::int64_t{RoundToInt(point->x * 256)} << 32 | static_cast<std::uint32_t>(RoundToInt(point->y * 256));
      };
    }

    // From the top left.
    std::optional<Vec2> down;
    std::optional<Vec2> position;
    bool broken = false;
  };

  // Leaves an inner piece loose, and gives its place on the screen.
  Vec2 LayLoosePiece() {
    Begin();
    Lay({2, 2}, {2.5f, 0.5f});
    return Where();
  }
  Vec2 Where() const { return ScreenCenterOf(Piece({2, 2}).GetNode()); }
};

TEST_F(PieceDragTest, ALoosePieceKeepsItsGripAndLeadsOnlyARisingFinger) {
  const Vec2 start = LayLoosePiece();
  const Vec2 grip = start + Vec2{30, -20};
  Fingers().Press(grip);
  // The lead is a quarter of the rise, 100 for 400, up to a ceiling: 1150 would give 287.5 but
  // gets 268.8. Every travel is counted from the grip, not from the step before.
  for (const auto& [travel, lead] :
       {std::pair{Vec2{-200, 0}, 0.f}, {{0, -90}, 0.f}, {{50, 400}, 100.f}, {{0, 1150}, 268.8f}}) {
    Fingers().MoveTo(grip + travel, 0.5f);
    EXPECT_THAT(Where(), IsNear(start + travel + Vec2{0, lead}, 30));
    Settle();
    EXPECT_THAT(Where(), IsNear(start + travel + Vec2{0, lead}, 2));
  }
  Fingers().Release();
  Settle();
  EXPECT_TRUE(puzzle->puzzlePieceContainer->WorldRect().Contains(Piece({2, 2}).GetNode().Position()));
  EXPECT_EQ(log.Count("Native touch relay disabled"), 1);
}

TEST_F(PieceDragTest, APieceComesToRestUnderAFingerThatStopsDead) {
  const Vec2 start = LayLoosePiece();
  Fingers().Press(start);
  Fingers().MoveTo(start + Vec2{0, 400}, 0.05f);
  Settle();
  const Vec2 high = Where();
  Fingers().MoveTo(start + Vec2{0, 200}, 0.1f);
  Fingers().MoveTo(start + Vec2{0, 400}, 0.05f);
  Settle();
  // The rise of 400 and its lead of 100. The detour down to 200 must leave no trace in the second
  // resting place.
  EXPECT_THAT(high, IsNear(start + Vec2{0, 500}, 1));
  EXPECT_THAT(Where(), IsNear(high, 1));
}

TEST_F(PieceDragTest, ASecondFingerDropsThePiece) {
  const Vec2 start = LayLoosePiece();
  Fingers().Press(start);
  Host().Touches().Down(1, start + Vec2{300, 0});
  Fingers().MoveTo(start + Vec2{100, 0}, 0.1f);
  EXPECT_FALSE(tray->HasMoveingPiece());
  EXPECT_EQ(Piece({2, 2}).GetNode().Parent(), &puzzle->GetNode());
}

TEST_F(PieceDragTest, ItFollowsTheRelayUnsmoothedAndTheFingerOnceTheRelayStopsAnswering) {
  for (const bool breaks : {false, true}) {
    Relaunch();
    Relay& relay = Provide<AndroidBridge>(std::make_unique<Relay>());
    const Vec2 start = LayLoosePiece();
    // The relay's points need not agree with the game's, nor be positive.
    relay.down = relay.position = Vec2{100.5f, 20.25f};
    Fingers().Press(start);
    relay.position = *relay.down + Vec2{-150, -200};
    RunFrames();
    // The relay counts y from the top, so -200 is a rise of 200, and a quarter of it is added as
    // the lead. There is no Settle, because the piece has to be there at once.
    EXPECT_THAT(Where(), IsNear(start + Vec2{-150, 250}, 0.01f));

    relay.position.reset();
    relay.broken = breaks;
    Fingers().MoveTo(start + Vec2{200, 0}, 0.1f);
    Settle();
    EXPECT_THAT(Where(), IsNear(start + Vec2{200, 0}, 1));
    // An exception is logged, once however many frames follow; an answer of -1 is passed over in
    // silence.
    EXPECT_EQ(log.Count("Native touch relay disabled: gone"), breaks ? 1 : 0);
  }
}

}  // namespace
}  // namespace tesselko
