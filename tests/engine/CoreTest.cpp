/*
 * Checks the basic value and lifetime types: signals and handles whose targets die, the random
 * sequence, dates, damping and curves. Each test is independent and needs no host, so plain TEST
 * is enough.
 */
#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"

namespace engine {
namespace {

TEST(SignalTest, ListenersMayChangeTheSignalWhileItEmits) {
  auto signal = std::make_unique<Signal<>>();
  auto mortal = std::make_unique<Trackable>();
  Trackable owner;
  Connection second;
  std::string calls;

  signal->Connect(owner, [&] {
    calls += 'a';
    second.Disconnect();
    mortal.reset();
    // The new listener must wait for a later Emit. This line has to come before the reset below,
    // after which there is no signal to connect to.
    signal->Connect(owner, [&] { calls += 'x'; });
    signal.reset();
  });
  second = signal->Connect(owner, [&] { calls += 'b'; });
  signal->Connect(*mortal, [&] { calls += 'c'; });
  signal->Connect(owner, [&] { calls += 'd'; });

  signal->Emit();
  // b was disconnected and c's owner is dead, yet d still runs although the signal itself was
  // destroyed during the first call.
  EXPECT_EQ(calls, "ad");
}

TEST(HandleTest, EmptiesWhenItsTargetDies) {
  auto target = std::make_unique<Trackable>();
  const Handle<Trackable> handle = target.get();
  EXPECT_EQ(handle.Get(), target.get());
  target.reset();
  EXPECT_FALSE(handle);
  // Access through an empty handle throws instead of following a dead pointer.
  EXPECT_THROW(handle->GetLife(), std::logic_error);
}

// The published SplitMix64 sequence. Saved games depend on it.
TEST(RandomTest, SequenceIsFixed) {
  Random random{0};
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
}

TEST(DateTimeTest, ParsesOnlyWholeValidTimes) {
  // The text is read as UTC. A date without a time means midnight.
  EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:58")->ToUnixSeconds(), 1709251198);
  EXPECT_EQ(DateTime::Parse("2024-02-29")->AddDays(1).Format("dd.MM.yyyy HH:mm"), "01.03.2024 00:00");
  for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00", "2024-01-01 10:00", "2024-01-01x"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  // Days are rounded down, not towards zero: one second before the epoch belongs to day -1.
  // Seconds beyond the calendar end in year 9999.
  EXPECT_EQ(DateTime::FromUnixSeconds(-1).DayNumber(), -1);
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()).year, 9999);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershootOrSpeeding) {
  float position = 0;
  float velocity = 0;
  for (int step = 0; step < 300; ++step) {
    // At 20 units a second, a step of 0.01 may move at most 0.2. The velocity is carried from step
    // to step by reference.
    const float next = SmoothDamp(position, 10.0f, velocity, 0.1f, 20.0f, 0.01f);
    ASSERT_LE(next, 10.0f);
    ASSERT_LE(next - position, 20.0f * 0.01f);
    position = next;
  }
  EXPECT_NEAR(position, 10.0f, 1e-3f);
}

TEST(CurveTest, FollowsItsSlopes) {
  // Slopes of 1 between (0, 0) and (1, 1) make a straight line, so 0.3 gives 0.3.
  EXPECT_FLOAT_EQ((Curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}}.Evaluate(0.3f)), 0.3f);
  EXPECT_GT(Curve::Overshoot().Evaluate(0.6f), 1.05f);
  // Past the last key the curve holds its end value.
  EXPECT_EQ(Curve::Overshoot().Evaluate(2.0f), 1.0f);
}

}  // namespace
}  // namespace engine
