#pragma once

#include "engine/engine.h"

namespace ks::foundation {

/// Small numeric and rotation helpers of the bike, its rider and its cameras.
struct GameplayUtilities {
  static float Max(float value, float value2) { return value > value2 ? value : value2; }
  static float Min(float value, float value2) { return value < value2 ? value : value2; }
  static float Clamp(float value, float min = 0.f, float max = 1.f) { return engine::Clamp(value, min, max); }
  static float Abs(float value) { return std::abs(value); }
  static int Abs(int value) { return std::abs(value); }

  /// Clamps to the window [min, max] on the angle's own turn, so 350 stays 350 in a window of -30 to 30.
  static float ClampAngle(float angle, float min, float max) {
    const float turnStart = (min + max) * 0.5f - 180.f;
    const float turns = std::floor((angle - turnStart) / 360.f) * 360.f;
    return Clamp(angle, min + turns, max + turns);
  }

  /// False for a quaternion that is all zeros or holds a NaN.
  static bool IsValid(Rotation q) {
    return !std::isnan(q.x + q.y + q.z + q.w) && (q.x != 0.f || q.y != 0.f || q.z != 0.f || q.w != 0.f);
  }
  static Rotation DeltaQuaternion(Rotation from, Rotation to) { return Inverse(from) * to; }
  static bool LayerInMask(LayerBits layerMask, int layer) { return HasLayer(layerMask, layer & 31); }

  static void SetActive(Ref<Component> component, bool value) { component->GetNode().SetActive(value); }
  template <class T>
  static T& GetOrAddComponent(Node& node) {
    return node.GetOrAdd<T>();
  }

  static void RotateAround(Node& transform, Vec3 pivotPoint, Rotation rot) {
    transform.SetPositionAndRotation(pivotPoint + rot * (transform.Position() - pivotPoint),
                                     rot * transform.GetRotation());
  }
  static void RotateAround(Node& transform, Vec3 pivotPoint, Vec3 axis, float angle) {
    transform.RotateAround(pivotPoint, axis, angle);
  }

  // In these, pivot and axis are in the parent's space.
  static void RotateLocalAroundFrom(Node& transform, Vec3 startLocalPoint, Rotation startRot, Vec3 pivotPoint,
                                    Rotation rot) {
    transform.SetLocalPosition(pivotPoint + rot * (startLocalPoint - pivotPoint));
    transform.SetLocalRotation(rot * startRot);
  }
  static void RotateLocalAround(Node& transform, Vec3 pivotPoint, Rotation rot) {
    RotateLocalAroundFrom(transform, transform.LocalPosition(), transform.LocalRotation(), pivotPoint, rot);
  }
  static void RotateLocalAround(Node& transform, Vec3 pivotPoint, Vec3 axis, float angle) {
    RotateLocalAround(transform, pivotPoint, AngleAxis(angle, axis));
  }
};

}  // namespace ks::foundation
