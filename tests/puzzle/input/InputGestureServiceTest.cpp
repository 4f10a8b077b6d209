/*
 * Checks how queued touches become events: down, move and up while one finger is on the screen,
 * and start, scale and end for a pinch. The fixture connects a listener to every one of these
 * signals, and all of them write short words into one string, so the order is checked along with
 * the events. Touches wait in the host's queue until a frame runs, and a test therefore queues
 * them first and then compares what the frame delivered.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "puzzle/input/InputGestureService.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class InputGestureServiceTest : public HostTest {
protected:
  void OnLaunch() override {
    input = Scenes::Root().AddChild("Input").Add<InputGestureService>();
    // The word is kept as a bare pointer, so it has to be a literal, which outlives the
    // connections.
    const auto note = [this](const char* what) {
      return [this, what](const PointerFrame& frame) {
        events += fmt::format("{}{}{} ", what, frame.id, frame.topUI ? "*" : "");
      };
    };
    input->OnPointerDown.Connect(*input, note("down"));
    input->OnPointerMove.Connect(*input, note("move"));
    input->OnPointerUp.Connect(*input, note("up"));
    input->OnPinchStart.Connect(*input, [this](const PinchData&) { events += "start "; });
    input->OnPinch.Connect(*input, [this](const PinchData& pinch) { events += fmt::format("x{} ", pinch.scaleDelta); });
    input->OnPinchEnd.Connect(*input, [this] { events += "end "; });
  }

  TouchQueue& Touches() { return Host().Touches(); }
  // What the next frame delivers. A star marks a finger that came down on something.
  std::string Frame() {
    events.clear();
    RunFrames();
    return events;
  }

  Handle<InputGestureService> input;
  std::string events;
};

TEST_F(InputGestureServiceTest, AFingerKeepsWhatItCameDownOnAndIsSilentWhileItRests) {
  AddCanvas().AddChild("Middle").Add<Image>();
  Scenes::Root().AddChild("Second").Add<InputGestureService>();
  Touches().Down(0, {540, 960});
  EXPECT_EQ(Frame(), "down0* ");
  EXPECT_EQ(Frame(), "");
  // The corner is far from the image, yet the star stays: what lies under a finger is settled when
  // it comes down.
  Touches().Move(0, {10, 10});
  EXPECT_EQ(Frame(), "move0* ");
  Touches().Up(0);
  EXPECT_EQ(Frame(), "up0* ");
  EXPECT_EQ(InputGestureService::Instance(), input);
}

TEST_F(InputGestureServiceTest, FromASecondFingerUntilTheScreenIsEmptyThereAreOnlyPinches) {
  Touches().Down(0, {100, 100});
  Frame();
  Touches().Down(1, {200, 100});
  // The second finger is reported up without ever having been reported down, and both ups come
  // before the pinch starts.
  EXPECT_EQ(Frame(), "up0 up1 start ");
  Touches().Move(1, {300, 100});
  // The distance grows from 100 to 200, hence a factor of 2.
  EXPECT_EQ(Frame(), "x2 ");
  Touches().Down(2, {500, 100});
  EXPECT_EQ(Frame(), "end ");
  // Fingers 1 and 2 remain, and two fingers make a new pinch.
  Touches().Up(0);
  EXPECT_EQ(Frame(), "start ");
  Touches().Up(1);
  // Finger 2 is alone now, but its move is not reported, since the screen has not been empty yet.
  Touches().Move(2, {600, 100});
  EXPECT_EQ(Frame(), "end ");
  Touches().Up(2);
  EXPECT_EQ(Frame() + Frame(), "");
  Touches().Down(0, {100, 100});
  EXPECT_EQ(Frame(), "down0 ");
}

TEST_F(InputGestureServiceTest, EveryWayOfLosingAFingerGivesOnePointerUp) {
  const std::function<void()> interruptions[] = {
      [&] { input->SetServiceEnabled(false); },
      [&] { input->GetNode().SetActive(false); },
      [&] { Host().Pause(); },
      [&] {
        // An emptied queue makes the finger vanish without an up of its own, which the service has
        // to notice by itself.
        Touches() = {};
        RunFrames(2);
      },
  };
  for (const auto& interrupt : interruptions) {
    Relaunch();
    Touches().Down(0, {100, 100});
    Frame();
    interrupt();
    // The string is not cleared after the down, so a second up would show here.
    EXPECT_EQ(events, "down0 up0 ");
  }
}

TEST_F(InputGestureServiceTest, AListenerThatSwitchesItOffStopsThePinchFromStarting) {
  input->OnPointerUp.Connect(*input, [&](const PointerFrame&) { input->SetServiceEnabled(false); });
  Touches().Down(0, {100, 100});
  Frame();
  Touches().Down(1, {200, 100});
  EXPECT_EQ(Frame(), "up0 up1 ");
}

}  // namespace
}  // namespace tesselko
