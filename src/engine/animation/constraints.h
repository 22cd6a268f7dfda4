#pragma once

#include <vector>

#include "engine/animation/phased_component.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// One step of a rig. It does nothing until a RigBuilder lists it, and nothing while a node is missing.
class RigConstraint : public Component {
 public:
  float weight = 1.f;  ///< 0 leaves the bones as animated; 1 overrides them.

 private:
  friend class RigBuilder;

  virtual void Solve(float blend) = 0;

  float lastBlend_ = 0.f;
};

/// Moves and turns a bone onto its target.
class ParentConstraint : public RigConstraint {
 public:
  Ref<Node> bone;
  Ref<Node> target;

 private:
  void Solve(float blend) override;
};

/// Turns a bone as its target is turned.
class RotationConstraint : public RigConstraint {
 public:
  Ref<Node> bone;
  Ref<Node> target;

 private:
  void Solve(float blend) override;
};

/// Points a bone's z axis at its target, upright as this constraint's own node is.
class AimConstraint : public RigConstraint {
 public:
  Ref<Node> bone;
  Ref<Node> target;
  Vec3 offset = kZero;  ///< Euler angles, applied after aiming.

 private:
  void Solve(float blend) override;
};

/// Bends a limb so that its tip takes the target's pose, with the middle joint toward the hint.
/// Each of the three bones is a child of the one before, and both segments run along their local -y.
class TwoBoneConstraint : public RigConstraint {
 public:
  Ref<Node> root;
  Ref<Node> middle;
  Ref<Node> tip;
  Ref<Node> target;
  Ref<Node> hint;
  bool bendsForward = true;  ///< A knee points along the limb's +z, an elbow along its -z.
  float maxStretch = 1.f;    ///< How much longer the limb may grow to reach its target.

 private:
  void Solve(float blend) override;

  Vec2 restLengths_{};
};

/// Solves a figure's constraints in order, after its animator and before the late update.
class RigBuilder : public PhasedComponent {
 public:
  struct RigLayer {
    float weight = 1.f;  ///< Scales the weight of each of its constraints.
    std::vector<Ref<RigConstraint>> constraints;
  };

  RigBuilder() : PhasedComponent(Phase::Constraints) {}

  std::vector<RigLayer> layers;

 private:
  void OnPhase() override;
  bool NeedsAnimatedPose() const;
};

/// Turns its own node toward the weighted centre of its sources. Needs no rig.
class LookAtConstraint : public PhasedComponent {
 public:
  struct Source {
    Ref<Node> node;
    float weight = 1.f;
  };

  LookAtConstraint() : PhasedComponent(Phase::Constraints) {}

  std::vector<Source> sources;

 private:
  void OnPhase() override;
};

}  // namespace ks::inline engine
