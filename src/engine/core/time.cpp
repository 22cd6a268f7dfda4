/*
 * Keeps one shared set of clocks. BeginFrame moves the real and scaled clocks on; TakeFixedStep
 * then lets the physics clock catch up with the scaled one. It must be called until it returns
 * false, since that last call also clears the flag by which Delta and Elapsed answer for physics.
 */
#include "engine/core/time.h"

#include "engine/core/scalar.h"

namespace ks::inline engine {

Time::State Time::state_;

void Time::SetScale(float scale) { state_.scale = std::max(0.f, scale); }

void Time::SetFixedDelta(float seconds) { state_.fixedDelta = std::max(kMinFixedDelta, seconds); }

float Time::FixedBlend() {
  return Clamp01(static_cast<float>(state_.elapsed - state_.fixedElapsed) / state_.fixedDelta);
}

DateTime Time::Now() {
  return state_.launchTime.ticks == 0 ? DateTime::SystemLocal()
                                      : state_.launchTime.AddSeconds(state_.platformElapsed);
}

void Time::BeginFrame(float seconds) {
  ++state_.frameCount;
  // The cap bounds the physics steps that a long frame can owe: at scale 1 and the default step, a
  // third of a second holds about 16.
  state_.realDelta = state_.held ? 0.f : std::min(seconds, kMaxFrameTime);
  state_.delta = state_.realDelta * state_.scale;
  state_.realElapsed += static_cast<double>(state_.realDelta);
  state_.elapsed += static_cast<double>(state_.delta);
}

bool Time::TakeFixedStep() {
  const double next = state_.fixedElapsed + static_cast<double>(state_.fixedDelta);
  // With the scaled clock at 0.05 and steps of 0.02 from zero, 0.02 and 0.04 are taken and 0.06 is
  // refused; FixedBlend then gives 0.01 / 0.02 = 0.5.
  state_.inFixedStep = next <= state_.elapsed;
  if (state_.inFixedStep) state_.fixedElapsed = next;
  return state_.inFixedStep;
}

}  // namespace ks::inline engine
