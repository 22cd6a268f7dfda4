#pragma once

#include <optional>

#include "engine/animation/camera_damping.h"
#include "engine/animation/camera_state.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// Shifts the finished shot of the virtual camera on the same node, along the camera's own axes.
class CameraOffset : public Component {
 public:
  Vec3 offset = kZero;
};

/// A tremble that grows with the speed of the followed node.
struct CameraShake {
  float amplitude = 0.f;   ///< Degrees, at `fullSpeed`.
  float frequency = 11.f;  ///< Hertz.
  float fromSpeed = 20.f;  ///< Metres a second.
  float fullSpeed = 60.f;
};

/// A way to film something. It draws nothing itself: the CameraBrain shows the one enabled last.
class VirtualCameraBase : public Component {
 public:
  Ref<Node> follow;  ///< Without one, the camera stays where its node is.
  Ref<Node> lookAt;  ///< Without one, it faces as its node does.
  Lens lens;
  Vec3 damping = kZero;  ///< Seconds by which it trails `follow` along each world axis.
  float maxLag = 1.f;    ///< Metres; the trailing eases into this limit.
  CameraShake shake;
  LayerBits obstacles = 0;  ///< It moves in front of whatever on these layers would hide `follow`.
  Ref<Node> sightOrigin;    ///< What must not be hidden, when that is not `follow`.
  float sightDepth = 0.f;  ///< Metres below that which must stay in sight as well, as a bike under its rider.
  /// Where what the shot is centred on stands instead, from the middle of the screen's safe area: in heights
  /// of the screen, x to the right and y up. The shot turns to put it there, and keeps its horizon level.
  std::optional<Vec2> screenSpot;
  /// Metres round what it films that belong to the subject too, as a wreck and its thrown rider on either
  /// side.
  float subjectReach = 0.f;

  /// Degrees by which obstacles have swung the camera from its plain place: up, and round to the right.
  struct Swing {
    float rise = 0.f;
    float turn = 0.f;
  };

  /// The newest enabled camera that is not part of another.
  static Ref<VirtualCameraBase> Newest();

  /// What must not be hidden: `sightOrigin`, else `follow`; none without either.
  Ref<Node> SightTarget() const { return sightOrigin ? sightOrigin : follow; }

  /// Advances the shot, and moves this node to it.
  CameraState Evaluate(float deltaTime);
  /// The next frame starts afresh, with no trailing.
  void ForgetMotion() { fresh_ = true; }

 protected:
  struct Step {
    float deltaTime = 0.f;
    bool fresh = false;  ///< The first frame, or the first after a jump.
    Vec3 lag = kZero;    ///< From `follow` to where the damping has it.
  };

  /// Fills in the position and rotation. `state` comes with the node's pose and the lens.
  virtual void Compose(CameraState& state, const Step& step) = 0;

 private:
  void OnWake() final;
  void OnEnable() final;
  void OnDisable() final;

  Step Trail(float deltaTime);
  void AvoidObstacles(CameraState& state, const Step& step);
  float ClearShare(Vec3 pivot, Vec3 arm) const;
  Swing NeededSwing(Vec3 pivot, Vec3 arm) const;
  void PutOnSpot(CameraState& state, Vec2 spot) const;
  void Shake(CameraState& state) const;

  Ref<CameraOffset> offset_;
  Vec3 followed_ = kZero;
  Vec3 lag_ = kZero;
  float speed_ = 0.f;
  float clearShare_ = 1.f;
  Swing swing_;
  bool fresh_ = true;
};

/// Rides at an offset from `follow`, and aims at a point on `lookAt`.
class VirtualCamera : public VirtualCameraBase {
 public:
  struct Body {
    Vec3 followOffset = kZero;  ///< Along the axes of `follow`.
  };
  struct Aim {
    Vec3 trackedObjectOffset = kZero;  ///< Along the axes of `lookAt`.
    float rollShare = 0.f;             ///< 0 keeps the horizon level; 1 rolls with `follow`.
  };

  Body body;
  Aim aim;

 private:
  void Compose(CameraState& state, const Step& step) override;
};

}  // namespace ks::inline engine
