#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/ease.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// The physics clock ticks with the physics steps, and so stands still at time scale 0.
enum class Clock { Scaled, Real, Physics };
enum class LoopType { Restart, Yoyo, Incremental };

enum class CancelMode {
  Drop,              ///< Leaves the value where it is.
  Complete,          ///< Jumps to the end, and runs the callbacks inside the call.
  CompleteSilently,  ///< Jumps to the end without callbacks.
};

struct TweenState;

/// A value that changes over time. This is a handle: the engine runs the tween whether or not it is kept.
///
///     Tween::Scale(icon, kOne, 0.2f).Ease(Ease::OutBack).On(Clock::Real).OnComplete(...);
///
/// By default it eases out quadratically on the scaled clock. It dies with its target and with its owner;
/// give it one of them whenever a callback captures `this`. Callbacks may start and cancel tweens.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// Calls `apply` with the eased progress, from 0 to 1. `begin` runs once, when the delay is over.
  static Tween Progress(float duration, std::function<void(float)> apply, Callback begin = {});
  template <class T, class Setter>
  static Tween Value(T from, T to, float duration, Setter set) {
    return Progress(duration, [=](float t) mutable { set(t == 1.f ? to : LerpUnclamped(from, to, t)); });
  }
  /// From whatever `get()` gives when the delay is over.
  template <class T, class Getter, class Setter>
  static Tween To(Getter get, Setter set, T to, float duration) {
    const auto from = std::make_shared<T>();
    return Progress(
        duration, [=](float t) mutable { set(t == 1.f ? to : LerpUnclamped(*from, to, t)); },
        [=]() mutable { *from = get(); });
  }
  /// A delayed call. Completing it early makes the call at once.
  static Tween After(float delay, Clock clock, Callback call);

  // These take the node as their target.
  static Tween Move(Ref<Node> node, Vec3 to, float duration);
  static Tween LocalMove(Ref<Node> node, Vec3 to, float duration);
  static Tween Rotate(Ref<Node> node, Rotation to, float duration);
  static Tween Scale(Ref<Node> node, Vec3 to, float duration);
  /// Calls `apply` with a random offset that fades to zero and changes course `vibrato` times a second.
  static Tween Shake(Vec3 strength, float duration, int vibrato, std::function<void(Vec3)> apply,
                     Callback begin = {});
  static Tween ShakePosition(Ref<Node> node, Vec3 strength, float duration, int vibrato = 10);

  /// What it animates: the key for cancelling it, and a lifetime that it dies with.
  Tween Target(AnyObject target) const;
  /// A second lifetime that it dies with.
  Tween Owner(AnyObject owner) const;
  Tween Id(std::string_view id) const;
  Tween Id(int id) const;
  Tween Ease(engine::Ease ease) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween On(Clock clock) const;
  /// How often it plays in all, or kForever. An endless tween cannot complete.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  bool IsActive() const;
  void SetPaused(bool paused) const;
  void Cancel(CancelMode mode = CancelMode::Drop) const;

  /// Each gives the number of tweens that it ended.
  static int CancelTarget(AnyObject target, CancelMode mode = CancelMode::Drop);
  static int CancelId(std::string_view id, CancelMode mode = CancelMode::Drop);
  static int CancelId(int id, CancelMode mode = CancelMode::Drop);

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace ks::inline engine
