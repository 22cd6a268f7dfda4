/*
 * Holds the longer pose helpers: emptying a node, tweening its scale and reading its local angles.
 */
#include "foundation/helpers/transform_extend.h"

#include "foundation/framework/object_pool.h"

namespace ks::foundation {
namespace {

void ScaleTo(Node& rect, Vec3 scale, float duration, Callback onDone, Ease ease) {
  Tween::Scale(rect, scale, duration).Ease(ease).OnComplete(std::move(onDone));
}

}  // namespace

Node& TransformExtend::ClearChild(Node& node) {
  // A copy, so that children leaving the node as they are recycled cannot upset the walk.
  const std::vector<Ref<Node>> children = node.CopyChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child) ObjectPool::Recycle(**child);
  }
  return node;
}

void TransformExtend::DOLocalScaleX(Node& rect, float endvalue, float duration, Callback actionOnDone,
                                    Ease ease) {
  // The tween's goal is a whole scale, with y and z fixed as they are at the call. A tween of
  // another axis running on the same node therefore writes x as well.
  ScaleTo(rect, With(rect.LocalScale(), kX, endvalue), duration, std::move(actionOnDone), ease);
}

void TransformExtend::DOLocalScaleY(Node& rect, float endvalue, float duration, Callback actionOnDone,
                                    Ease ease) {
  ScaleTo(rect, With(rect.LocalScale(), kY, endvalue), duration, std::move(actionOnDone), ease);
}

void TransformExtend::DOLocalScale(Node& rect, float endvalue, float duration, Callback actionOnDone,
                                   Ease ease) {
  // Depth keeps its present scale.
  ScaleTo(rect, {endvalue, endvalue, rect.LocalScale().z}, duration, std::move(actionOnDone), ease);
}

Vec3 TransformExtend::GetLocalRotation(const Node& node) {
  Vec3 degrees = node.LocalEuler();
  // Makes a small turn to the other side read as such: 350 becomes -10, while 180 stays.
  if (degrees.z > 180.f) degrees.z -= 360.f;
  return degrees;
}

}  // namespace ks::foundation
