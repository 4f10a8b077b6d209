/*
 * Checks which touch events reach a receiver, and when, as the action map is switched on, masked,
 * given another receiver and switched off. The receiver writes every call into a string as action,
 * phase and value, and a test takes that string after each step. Its content thus shows missing,
 * doubled and misordered calls alike.
 */
#include "puzzle/input/TouchControls.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

struct Receiver final : TouchControls::ITouchActions {
  using Context = InputAction::CallbackContext;

  void OnPrimaryFingerContact(const Context& context) override { Note("press0", context); }
  void OnSecondaryFingerContact(const Context& context) override { Note("press1", context); }
  void OnPrimaryFingerPosition(const Context& context) override { Note("at0", context); }
  void OnSecondaryFingerPosition(const Context& context) override { Note("at1", context); }

  // Started, performed and canceled are written <, = and >.
  void Note(const char* what, const Context& context) {
    // The phase is used as an index, so started, performed and canceled must be 0, 1 and 2. A
    // finger at x = 5 is first heard as "at0<5 ".
    heard += fmt::format("{}{}{} ", what, "<=>"[static_cast<int>(context.phase)], context.value.x);
  }
  // Empties the record, so that the next expectation sees new calls alone.
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

using TouchControlsTest = HostTest;

TEST_F(TouchControlsTest, ReceiversHearTheFirstTwoFingersWhileTheMapIsOn) {
  TouchControls controls;
  Receiver receiver;
  controls.Touch().AddCallbacks(&receiver);
  // Adding the same receiver again must not make it hear things twice.
  controls.Touch().AddCallbacks(&receiver);
  Fingers().Press({5, 5});
  EXPECT_EQ(receiver.Take(), "");

  // Only the position takes up a finger that was down already.
  controls.Enable();
  RunFrames(2);
  EXPECT_EQ(receiver.Take(), "at0<5 at0=5 ");

  // The finger's id is 7, but it is the second one down and so counts as the secondary finger.
  Host().Touches().Down(7, {9, 9});
  RunFrames();
  EXPECT_EQ(receiver.Take(), "press1<1 press1=1 at1<9 at1=9 ");
  Host().Touches().Move(7, {8, 8});
  Fingers().Release();
  // No press of the first finger was started, so none is canceled, and the other finger stays
  // secondary after the first has gone.
  EXPECT_EQ(receiver.Take(), "at0>0 at1=8 ");

  Receiver other;
  controls.Touch().SetCallbacks(&other);
  // Switching off cancels what is under way, and the new receiver hears that without having heard
  // the start.
  controls.Touch().Disable();
  EXPECT_EQ(receiver.Take(), "");
  EXPECT_EQ(other.Take(), "press1>0 at1>0 ");
}

TEST_F(TouchControlsTest, BindingsAreFoundAndNarrowedByAMask) {
  TouchControls controls;
  const InputBinding mask{.path = "<Touchscreen>/touch0/press"};
  EXPECT_EQ(controls.FindBinding(mask).value().action, &controls.Touch().PrimaryFingerContact());
  EXPECT_THROW(controls.FindAction("Wheel", /*throwIfNotFound=*/true), std::invalid_argument);

  Receiver receiver;
  controls.Touch().AddCallbacks(&receiver);
  // The tap also has a position, which the mask keeps out.
  controls.BindingMask() = mask;
  controls.Enable();
  Fingers().Tap({5, 5});
  EXPECT_EQ(receiver.Take(), "press0<1 press0=1 press0>0 ");
}

}  // namespace
}  // namespace tesselko
