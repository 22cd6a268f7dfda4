/*
 * Reads and writes a node's position, scale and rotation, whole or one axis at a time. A setter
 * for one axis reads the current vector, replaces one component through the private `With` and
 * writes the whole vector back. The adders build on the local getters and setters, and the tweened
 * scales differ from the plain ones in that they reach their value over a duration. World and
 * local forms stand side by side, so the choice of name decides whether the parent's pose counts.
 */
#pragma once

#include "engine/engine.h"

namespace ks::foundation {

/// Shorthands over a node's pose. Those that take one axis keep the other two.
struct TransformExtend {
  /// Gives every direct child to the object pool, the last one first.
  static Node& ClearChild(Node& node);
  static Node& RecycleChild(Node& node) { return ClearChild(node); }
  // A copy of the list: changing it does not add or remove children.
  static std::vector<Ref<Node>> GetChilds(const Node& node) { return node.CopyChildren(); }

  static float GetPosX(const Node& node) { return node.Position().x; }
  static float GetPosY(const Node& node) { return node.Position().y; }
  static float GetPosZ(const Node& node) { return node.Position().z; }
  static void SetPosition(Node& node, Vec3 position) { node.SetPosition(position); }
  static void SetPosition(Node& node, float x, float y, float z) { node.SetPosition({x, y, z}); }
  // These three work in world space, so under a turned or scaled parent more than one local
  // coordinate may change.
  static void SetX(Node& node, float x) { node.SetPosition(With(node.Position(), kX, x)); }
  static void SetY(Node& node, float y) { node.SetPosition(With(node.Position(), kY, y)); }
  static void SetZ(Node& node, float z) { node.SetPosition(With(node.Position(), kZ, z)); }

  static float GetLocalPosX(const Node& node) { return node.LocalPosition().x; }
  static float GetLocalPosY(const Node& node) { return node.LocalPosition().y; }
  static float GetLocalPosZ(const Node& node) { return node.LocalPosition().z; }
  static void SetLocalPosition(Node& node, Vec3 position) { node.SetLocalPosition(position); }
  static void SetLocalPosition(Node& node, float x, float y, float z) { node.SetLocalPosition({x, y, z}); }
  static void SetLocalX(Node& node, float x) { node.SetLocalPosition(With(node.LocalPosition(), kX, x)); }
  static void SetLocalY(Node& node, float y) { node.SetLocalPosition(With(node.LocalPosition(), kY, y)); }
  static void SetLocalZ(Node& node, float z) { node.SetLocalPosition(With(node.LocalPosition(), kZ, z)); }
  // Adds to the present value, so repeated calls pile up: from 2, two calls with 3 give 8.
  static void AddLocalX(Node& node, float x) { SetLocalX(node, GetLocalPosX(node) + x); }
  static void AddLocalY(Node& node, float y) { SetLocalY(node, GetLocalPosY(node) + y); }
  static void AddLocalZ(Node& node, float z) { SetLocalZ(node, GetLocalPosZ(node) + z); }

  static float GetScaleX(const Node& node) { return node.LocalScale().x; }
  static float GetScaleY(const Node& node) { return node.LocalScale().y; }
  static float GetScaleZ(const Node& node) { return node.LocalScale().z; }
  // Sets all three axes, unlike `DOLocalScale`, which leaves z alone.
  static void SetScale(Node& node, float scale) { node.SetLocalScale(Vec3(scale)); }
  static void SetScale(Node& node, Vec3 scale) { node.SetLocalScale(scale); }
  static void SetScale(Node& node, float x, float y, float z) { node.SetLocalScale({x, y, z}); }
  static void SetScaleX(Node& node, float x) { node.SetLocalScale(With(node.LocalScale(), kX, x)); }
  static void SetScaleY(Node& node, float y) { node.SetLocalScale(With(node.LocalScale(), kY, y)); }
  static void SetScaleZ(Node& node, float z) { node.SetLocalScale(With(node.LocalScale(), kZ, z)); }
  // The same as `SetScale`, which works on the local scale too.
  static void SetLocalScale(Node& rect, float value) { SetScale(rect, value); }
  static void SetLocalScale(Node& rect, Vec3 scale) { SetScale(rect, scale); }

  // Returns at once; `actionOnDone` runs when the tween completes.
  static void DOLocalScaleX(Node& rect, float endvalue, float duration, Callback actionOnDone = {},
                            Ease ease = Ease::OutQuad);
  static void DOLocalScaleY(Node& rect, float endvalue, float duration, Callback actionOnDone = {},
                            Ease ease = Ease::OutQuad);
  /// Scales x and y.
  static void DOLocalScale(Node& rect, float endvalue, float duration, Callback actionOnDone = {},
                           Ease ease = Ease::OutQuad);

  static Vec3 GetRotation(const Node& node) { return node.WorldEuler(); }
  /// The roll comes in (-180, 180], the other two angles in [0, 360).
  static Vec3 GetLocalRotation(const Node& node);
  // Here and in the local form below the angle comes as the engine gives it, without the folding
  // of `GetLocalRotation`: a local roll of -10 reads as 350 from `GetLocalRotation2D`.
  static float GetRotation2D(const Node& node) { return node.WorldEuler().z; }
  static float GetLocalRotation2D(const Node& node) { return node.LocalEuler().z; }
  static void SetRotation(Node& node, Vec3 degrees) { node.SetWorldEuler(degrees); }
  static void SetLocalRotation(Node& node, Vec3 degrees) { node.SetLocalEuler(degrees); }
  // Replaces the roll and writes the other two world angles back as they were read.
  static void SetRotation2D(Node& node, float angle) {
    node.SetWorldEuler(With(node.WorldEuler(), kZ, angle));
  }
  static void SetLocalRotation2D(Node& node, float angle) {
    node.SetLocalEuler(With(node.LocalEuler(), kZ, angle));
  }

  /// Of the node and everything below it.
  static void SetLayer(Node& node, Layer layer) { node.SetLayerRecursively(layer); }

 private:
  // The values 0, 1 and 2 serve as indexes into a vector, so their order must stay x, y, z.
  enum Axis { kX, kY, kZ };
  // Takes the vector by value, so the caller's stays as it was and nothing moves until the result
  // is set on a node.
  static Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
  }
};

}  // namespace ks::foundation
