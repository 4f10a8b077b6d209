#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/Wait.h"

namespace engine {

// A result that arrives later. Copies share it: one side keeps a copy to complete, and any number of tasks await
// theirs, each getting its own copy of the value. Main thread only.
template <class T = void>
class Future {
public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool IsDone() const { return state->value || state->exception; }

  // Only the first completion counts.
  void Complete(Value value = {}) const {
    if (!IsDone()) state->value.emplace(std::move(value));
  }
  void Fail(std::exception_ptr exception) const {
    if (!IsDone()) state->exception = std::move(exception);
  }

  // Of a future that is done. Rethrows its failure.
  Value& Result() const {
    if (state->exception) std::rethrow_exception(state->exception);
    return state->value.value();
  }

  auto operator co_await() const { return Awaiter{*this}; }

private:
  struct State {
    std::optional<Value> value;
    std::exception_ptr exception;
  };

  struct Awaiter final : Waiter {
    explicit Awaiter(Future future) : future(std::move(future)) {}
    bool IsOver() override { return future.IsDone(); }
    bool await_ready() { return IsOver(); }
    T await_resume() { return static_cast<T>(future.Result()); }

    Future future;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
