#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// Maps 0 to 0 and 1 to 1; the Back eases leave that range on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine
