#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace ks::world {

/// One pre-cut piece of a breakable prop.
class BreakObj : public Component {
 public:
  Ref<Rigidbody> rigid;  ///< By default its own.
  bool isBreaking = false;
  Vec3 defaultLocalPosition = kZero;
  Vec3 defaultLocalRotation = kZero;  ///< Euler degrees.

  /// Puts it back in its place, at rest, and shows or hides it.
  void Reset(bool active);
  /// From its own position when `positionForce` is zero. Ends a frame later.
  Routine AddExplosionForce(Vec3 positionForce, float explosionForce, float explosionRadius,
                            float rigidbodyMass, bool useGravity);

 private:
  bool HasBody();
};

/// Swaps a prop's intact model for its pieces and blows them apart. Enabling it again makes the prop whole.
class BreakManager : public Component {
 public:
  Ref<Node> hideVitural;       ///< The intact model.
  Vec3 extraPosForce = kZero;  ///< The centre of the blast, along the prop's axes.
  float autoHide = 2.5f;       ///< Seconds until the pieces go; 0 leaves them.
  float explosionForce = 5.f;  ///< Newtons, for one step.
  float explosionRadius = 2.5f;
  float rigidbodyMass = 0.01f;  ///< Of each piece.
  bool useGravity = true;
  std::vector<Ref<BreakObj>> breakObjs;  ///< By default all below the prop.

  /// For a template: makes a hidden piece of every child but the intact model.
  void AddComponentToChildren();
  void Break() { StartRoutine(DOBreak()); }
  void Break(float hideAfter, float force, float radius, float pieceMass, bool piecesFall);
  /// Shows the pieces in their places, or else the intact model.
  void Reset(bool active);

 private:
  void OnWake() override;
  void OnEnable() override;

  Routine DOBreak();
};

}  // namespace ks::world
