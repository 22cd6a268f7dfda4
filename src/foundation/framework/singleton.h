#pragma once

#include "engine/engine.h"

namespace ks::foundation {

/// For the OnWake of a manager of which the first one stays for the whole launch: registers `candidate` and
/// keeps its node across scenes, or destroys that node and gives false when another is already registered.
template <class T>
bool KeepFirst(Global<Ref<T>>& instance, T& candidate) {
  if (instance) {
    candidate.GetNode().Destroy();
    return false;
  }
  instance = candidate;
  candidate.GetNode().KeepAcrossScenes();
  return true;
}

/// A component that makes itself, in the active scene, when it is first asked for. Once that one is
/// destroyed it never comes back, so that code running at shutdown cannot leave a new one behind.
/// `T` names its node with `kName`.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (*destroyed_) {
      Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
      return {};
    }
    if (!instance_) Node::Create(T::kName).template Add<T>();
    return *instance_;
  }

 private:
  // Only `T` derives from it, so that a singleton cannot name another class's instance by mistake.
  Singleton() = default;
  friend T;

  void OnWake() override {
    if (instance_) {
      GetNode().Destroy();
    } else {
      instance_ = static_cast<T*>(this);
    }
  }
  void OnDestroy() override {
    if ((*instance_).GetLifetime() != GetLifetime()) return;
    destroyed_ = true;
    instance_ = nullptr;
  }

  static inline Global<Ref<T>> instance_;
  static inline Global<bool> destroyed_;
};

}  // namespace ks::foundation
