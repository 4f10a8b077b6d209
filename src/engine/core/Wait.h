#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

// What a task can wait for. Waiting tasks are looked at once a frame, after the components' Update, in the order
// they were started.
namespace engine {

enum class ResumePoint { AfterUpdate, EndOfFrame };

class Waiter {
public:
  virtual bool IsOver() = 0;
  virtual ResumePoint GetResumePoint() const { return ResumePoint::AfterUpdate; }

  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() {}

protected:
  ~Waiter() = default;
};

// Goes on at once when the condition already holds.
template <class Condition>
class [[nodiscard]] WaitUntil : public Waiter {
public:
  explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
  bool IsOver() final { return condition(); }
  bool await_ready() { return IsOver(); }

private:
  Condition condition;
};

template <class Condition>
auto WaitWhile(Condition condition) {
  return WaitUntil{[condition = std::move(condition)]() mutable { return !condition(); }};
}

// Game time. Waits at least until the next frame.
class [[nodiscard]] Wait final : public Waiter {
public:
  explicit Wait(Seconds duration) : end(Time::Now() + duration) {}
  bool IsOver() override { return Time::Now() >= end; }

private:
  double end;
};

// Real time. Waits at least until the next frame.
class [[nodiscard]] WaitRealtime final : public Waiter {
public:
  explicit WaitRealtime(Seconds duration) : end(Time::UnscaledNow() + duration) {}
  bool IsOver() override { return Time::UnscaledNow() >= end; }

private:
  double end;
};

inline auto WaitFrames(int count) {
  return WaitUntil{[end = Time::Frame() + count] { return Time::Frame() >= end; }};
}

inline auto NextFrame() {
  return WaitFrames(1);
}

// Goes on once this frame has been laid out and drawn.
class [[nodiscard]] EndOfFrame final : public Waiter {
public:
  bool IsOver() override { return true; }
  ResumePoint GetResumePoint() const override { return ResumePoint::EndOfFrame; }
};

}  // namespace engine
