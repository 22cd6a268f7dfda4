/*
 * Creates tweens, configures them through chained calls and cancels them in groups. The
 * scheduler's list owns each TweenState, while a Tween holds only a weak reference, so dropping a
 * handle does not stop anything. Every setter goes through With, which edits the shared state in
 * place. Group cancelling searches the same list by target, text id or numeric id.
 */
#include "engine/scene/tween.h"

#include "engine/scene/tween_scheduler.h"

namespace ks::inline engine {
namespace {

/// Tweens that the cancelled ones' callbacks start are left alone.
template <class Test>
int CancelWhere(Test test, CancelMode mode) {
  const auto& tweens = TweenScheduler::Get().tweens;
  int cancelled = 0;
  // The count is taken once, so tweens appended by callbacks are not reached. Indices stay usable
  // when such an append reallocates the list, where iterators would not.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Ended tweens stay listed until the scheduler's next sweep, and must not be counted again.
    if (!tweens[i]->IsActive() || !test(*tweens[i])) continue;
    tweens[i]->Cancel(mode);
    ++cancelled;
  }
  return cancelled;
}

auto HasTarget(AnyObject target) {
  return [target](const TweenState& tween) {
    // A target that is no longer alive matches nothing.
    return target.lifetime.IsAlive() && tween.target == target.lifetime;
  };
}

auto HasId(std::string_view id) {
  // Tweens without a text id hold an empty one, so an empty key would otherwise match all of them.
  return [id](const TweenState& tween) { return !id.empty() && tween.id == id; };
}

}  // namespace

Tween Tween::Progress(float duration, std::function<void(float)> apply, Callback begin) {
  const auto& state = TweenScheduler::Get().tweens.emplace_back(std::make_shared<TweenState>());
  state->duration = duration;
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  Tween tween;
  tween.state_ = state;
  return tween;
}

Tween Tween::After(float delay, Clock clock, Callback call) {
  // The delay is passed as the duration of a tween that applies nothing. Even a delay of 0 makes
  // the call on the first advance, not in here.
  return Progress(delay, {}).On(clock).OnComplete(std::move(call));
}

template <class Change>
Tween Tween::With(Change change) const {
  // Once the state is gone, the change is skipped and the chain goes on without effect. The lock
  // also keeps the state alive while a cancel runs its callbacks.
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Target(AnyObject target) const {
  return With([&](TweenState& state) { state.target = target.lifetime; });
}
Tween Tween::Owner(AnyObject owner) const {
  return With([&](TweenState& state) { state.owner = owner.lifetime; });
}
Tween Tween::Id(std::string_view id) const {
  return With([&](TweenState& state) { state.id = id; });
}
Tween Tween::Id(int id) const {
  return With([&](TweenState& state) { state.numericId = id; });
}
Tween Tween::Ease(engine::Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}
Tween Tween::Ease(Curve curve) const {
  // A curve takes precedence over an Ease value, whichever was set last.
  return With([&](TweenState& state) { state.easeCurve = std::move(curve); });
}
Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}
Tween Tween::On(Clock clock) const {
  return With([&](TweenState& state) { state.clock = clock; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    // Any negative count means endless, and 0 plays once: -5 becomes kForever, 0 becomes 1, 3
    // stays 3.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopType = type;
  });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](TweenState& state) { state.onStart = std::move(callback); });
}
Tween Tween::OnUpdate(Callback callback) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}
Tween Tween::OnComplete(Callback callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::SetPaused(bool paused) const {
  With([&](TweenState& state) { state.paused = paused; });
}
void Tween::Cancel(CancelMode mode) const {
  With([&](TweenState& state) { state.Cancel(mode); });
}

int Tween::CancelTarget(AnyObject target, CancelMode mode) { return CancelWhere(HasTarget(target), mode); }
int Tween::CancelId(std::string_view id, CancelMode mode) { return CancelWhere(HasId(id), mode); }

int Tween::CancelId(int id, CancelMode mode) {
  // An unset numericId equals no number, so 0 is an id like any other.
  return CancelWhere([id](const TweenState& tween) { return tween.numericId == id; }, mode);
}

}  // namespace ks::inline engine
