/*
 * Moves tweens along their clocks and turns elapsed time into eased progress. Advance and Cancel
 * both end in Seek, which starts a tween on its first visit, applies the value and then notifies.
 * Ended tweens stay in the list until AdvanceFrame sweeps them, including those that ended in a
 * fixed step.
 */
#include "engine/scene/tween_scheduler.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace ks::inline engine {
namespace {

// Summed steps can fall just short: three of 0.1f give about 0.300000004, below 0.3f at about
// 0.300000012. The slack, in seconds, lets the third step finish.
constexpr double kTimeSlack = 1e-6;

void Notify(const Callback& callback) {
  if (callback) Guarded("a tween's callback", callback);
}

}  // namespace

void TweenState::Advance(float seconds) {
  if (!IsActive() || paused) return;
  elapsed += static_cast<double>(seconds);
  // Overshoot counts: 0.55 s elapsed with a delay of 0.5 s starts 0.05 s in.
  const double time = elapsed - static_cast<double>(delay);
  if (time + kTimeSlack >= 0.0) Seek(std::max(time, 0.0), true);
}

void TweenState::Cancel(CancelMode mode) {
  // An endless tween has no end to jump to, so every mode just drops it.
  if (IsActive() && mode != CancelMode::Drop && loops != Tween::kForever) {
    Seek(static_cast<double>(duration) * loops, mode == CancelMode::Complete);
  }
  ended = true;
}

float TweenState::Progress(int loop, float share) const {
  // Flipped before easing, so the way back retraces the same curve: loop 1 at share 0.25 is eased
  // at 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1.f - share;
  const float eased = easeCurve ? easeCurve->Evaluate(share) : Evaluate(ease, share);
  return loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
}

// Any callback may cancel this very tween or destroy its target, hence the repeated checks.
void TweenState::Seek(double time, bool withCallbacks) {
  // Marked before the callbacks, so a cancel from inside them does not start the tween again.
  if (!std::exchange(started, true)) {
    if (begin && !Guarded("a tween", begin)) ended = true;
    if (withCallbacks && IsActive()) Notify(onStart);
    if (!IsActive()) return;
  }

  const auto length = static_cast<double>(duration);
  // A duration of 0 finishes at once, which also keeps it out of the divisions below.
  const bool finished = length <= 0.0 || (loops != Tween::kForever && time + kTimeSlack >= length * loops);
  // With a duration of 2 and 3 loops, time 5 is loop 2 at share 0.5. The end is loop 2 at share 1,
  // not loop 3 at 0.
  const int loop = finished ? std::max(loops - 1, 0) : static_cast<int>(time / length);
  const float share = finished ? 1.f : static_cast<float>(time / length - loop);
  const auto targetsLive = [this] { return !target.HasEnded() && !owner.HasEnded(); };

  // Set before the last callbacks, so cancelling from them does nothing more. That is why the
  // checks below ask for the lifetimes and not IsActive.
  ended = finished;
  if (apply && !Guarded("a tween", [&] { apply(Progress(loop, share)); })) {
    ended = true;
    return;
  }
  if (!withCallbacks) return;
  if (targetsLive()) Notify(onUpdate);
  if (finished && targetsLive()) Notify(onComplete);
}

TweenScheduler& TweenScheduler::Get() {
  static Global<TweenScheduler> scheduler;
  return *scheduler;
}

void TweenScheduler::AdvanceFrame() {
  // Tweens made by callbacks wait for a later pass. Erasing comes after the loop, as it would
  // shift the indices.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.clock != Clock::Physics)
      tween.Advance(tween.clock == Clock::Real ? Time::RealDelta() : Time::Delta());
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void TweenScheduler::AdvanceFixedStep() {
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]->clock == Clock::Physics) tweens[i]->Advance(Time::FixedDelta());
  }
}

}  // namespace ks::inline engine
