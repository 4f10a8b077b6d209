#pragma once

#include <utility>

namespace engine {

// Runs a step when its scope ends: by return, by exception, or because the routine that holds it was stopped.
template <class Step>
class [[nodiscard]] ScopeExit {
public:
  explicit ScopeExit(Step step) : step(std::move(step)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { step(); }

private:
  Step step;
};

}  // namespace engine
