#pragma once

#include "engine/core/math.h"

namespace ks::inline engine {

struct Lens {
  float fieldOfView = 60.f;  ///< Vertical, in degrees.
  float nearClip = 0.3f;
};

/// One frame of a virtual camera's shot.
struct CameraState {
  Vec3 position = kZero;
  Rotation rotation = kIdentity;
  Lens lens;
  Vec3 subject = kZero;  ///< What is being filmed. A blend swings around it, not through it.
};

enum class BlendStyle { Cut, EaseInOut };

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 0.6f;  ///< Seconds of game time.
};

/// Eases from the shot that was showing to a new one. The old shot is carried along with the new, so a
/// blend keeps up with a fast subject and outlives the camera that it left.
class CameraBlender {
 public:
  /// The next Mix is the first of a new shot.
  void Begin(const CameraBlend& blend);
  /// What to show this frame.
  const CameraState& Mix(const CameraState& shot, float deltaTime);
  bool IsBlending() const { return elapsed_ < duration_; }

 private:
  CameraState shown_;
  CameraState from_;  ///< Relative to the new shot's subject.
  Vec3 lastSubject_ = kZero;
  Vec3 subjectVelocity_ = kZero;
  float elapsed_ = 0.f;
  float duration_ = 0.f;
  bool beginning_ = true;
};

}  // namespace ks::inline engine
