#pragma once

namespace ks::inline engine {

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// Exactly 0 and 1 at the ends; back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace ks::inline engine
