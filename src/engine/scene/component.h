#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/routine.h"

namespace ks::inline engine {

class Collider;
class Node;
struct Collision;

/// A piece of behaviour on a Node. Override the hooks that you need, privately; a per-frame hook that is
/// not overridden costs nothing. Each hook is an exception boundary.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Not available in the constructor.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }
  bool HasWoken() const { return woken_; }
  bool HasStarted() const { return started_; }

  /// Removes this component, not its node, at the end of the frame.
  void DestroyComponent();

  /// Runs `routine` at once up to its first wait. It stops when the node is deactivated or this component
  /// is destroyed, not when it is merely disabled. On an inactive node it logs an error and does not run.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Named calls on scaled time. They go on while the node is inactive, and end with this component.
  void CallAfter(std::string_view name, float delay, Callback call);
  void CallEvery(std::string_view name, float firstDelay, float interval, Callback call);
  bool IsCallPending(std::string_view name) const;
  void CancelCalls(std::string_view name);

 protected:
  /// Once, when the node is first active, even if this component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update while enabled.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only after OnWake. The node's children still exist, and may be moved out.
  virtual void OnDestroy() {}

  /// This node or one above it has a new parent. Only after OnWake.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}
  /// The node's world pose is changing, for the first time since it was last read. Only take note here:
  /// do not read poses, change the tree or throw.
  virtual void OnMoved() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts arrive after the physics step, also while this component is disabled.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class Node;
  friend class Lifecycle;
  friend class ContactHooks;
  friend class RoutineScheduler;

  enum Hook : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kCollisionStay, kTriggerStay, kMoved };
  static constexpr int kUpdateHookCount = 3;

  /// The costly hooks that `T` overrides. An override is either out of reach here or of another type.
  template <class T>
  static constexpr uint8_t HooksOf() {
    using Plain = void (Component::*)();
    using Touch = void (Component::*)(const Collision&);
    using Overlap = void (Component::*)(Collider&);
    return !requires(Plain hook) { hook = &T::OnFixedUpdate; } << kFixedUpdate |
           !requires(Plain hook) { hook = &T::OnUpdate; } << kUpdate |
           !requires(Plain hook) { hook = &T::OnLateUpdate; } << kLateUpdate |
           !requires(Touch hook) { hook = &T::OnCollisionStay; } << kCollisionStay |
           !requires(Overlap hook) { hook = &T::OnTriggerStay; } << kTriggerStay |
           !requires(Plain hook) { hook = &T::OnMoved; } << kMoved;
  }
  bool Has(Hook hook) const { return hooks_ >> hook & 1; }

  Node* node_ = nullptr;
  int updateSlots_[kUpdateHookCount] = {-1, -1, -1};
  int routineCount_ = 0;
  uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool woken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dying_ = false;
};

}  // namespace ks::inline engine
