/*
 * Eases the time scale down to a tenth and back to 1 through a single tween, with the physics step
 * kept in proportion.
 */
#include "device/slow_motion.h"

namespace ks::device {
namespace {

constexpr std::string_view kTweenId = "Slowmotion";
constexpr float kSlowScale = 0.1f;
constexpr float kSlowDownTime = 0.25f;
constexpr float kRecoverTime = 1.5f;

}  // namespace

void SlowMotion::StartSlowmotion(Callback onDone) {
  if (gameManager) SetStartSlowmotion(std::move(onDone));
}

void SlowMotion::StopSlowmotion(Callback onDone) {
  if (gameManager) SetStopSlowmotion(std::move(onDone));
}

void SlowMotion::SetStartSlowmotion(Callback onDone) {
  SetTimeScale(kSlowScale, kSlowDownTime, std::move(onDone));
}

void SlowMotion::SetStopSlowmotion(Callback onDone) { SetTimeScale(1.f, kRecoverTime, std::move(onDone)); }

void SlowMotion::SetTimeScale(float value, float duration, Callback onDone) {
  const auto apply = [](float scale) {
    Time::SetScale(scale);
    // At a scale of 0.1 the step is a tenth of the default, so the number of steps per real second
    // stays the same.
    Time::SetFixedDelta(scale * Time::kDefaultFixedDelta);
  };
  // Has to precede the new tween, which takes the same id and would otherwise be cancelled as
  // well.
  Tween::CancelId(kTweenId);
  Tween::Value(Time::Scale(), value, duration, apply).Id(kTweenId).OnComplete(std::move(onDone));
}

}  // namespace ks::device
