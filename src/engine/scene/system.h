#pragma once

#include "engine/core/global.h"

namespace ks::inline engine {

/// The points of a frame at which systems run, in order. Components' hooks lie between them.
enum class Phase {
  Platform,      ///< Also in the background: the device's services answer.
  Input,         ///< Followed by scene loading and pending starts.
  PhysicsStep,   ///< After each round of OnFixedUpdate: simulation, then contacts.
  AfterPhysics,  ///< Once a frame: bodies are placed for drawing. Followed by OnUpdate, routines and tweens.
  Animation,     ///< Keyframes and agents.
  Constraints,   ///< Inverse kinematics. Followed by OnLateUpdate.
  Cameras,
  Effects,  ///< Particles, visibility, sound.
  Layout,   ///< The interface. Followed by drawing, end-of-frame routines and destruction.
  FrameEnd,
};

/// One of the engine's own services, such as the physics world. It is made on first use, gets every phase
/// from then on, and outlives the engine's nodes.
class System {
 public:
  System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System();

  virtual void OnPhase(Phase phase) = 0;
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// After the nodes are gone.
  virtual void OnShutdown() {}
};

/// The running engine's one `T`.
template <class T>
T& UseSystem() {
  static Global<T> system;
  return *system;
}

}  // namespace ks::inline engine
