#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
      return finished.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }
  void RethrowIfFailed() const {
    if (exception) std::rethrow_exception(exception);
  }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr exception;
};

template <class T>
struct ResultPromise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T TakeResult() {
    RethrowIfFailed();
    return std::move(*result);
  }

  std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
  void return_void() {}
  void TakeResult() const { RethrowIfFailed(); }
};

}  // namespace detail

// A flow on the main thread that can wait (see Wait.h) and ends with a T.
//
// It does nothing until it is awaited or given to a TaskScope. Stopping it unwinds it where it waits, together
// with the task it is waiting for: destructors run and the code after the co_await does not. An exception reaches
// whoever awaits it. A task outlives the call that made it, so it takes its parameters by value.
template <class T = void>
class [[nodiscard]] Task {
public:
  struct promise_type : detail::ResultPromise<T> {
    Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
  };

  Task() = default;
  Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Task() {
    if (frame) frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() { return frame.promise().TakeResult(); }

private:
  friend class Fiber;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

using Routine = Task<>;

}  // namespace engine
