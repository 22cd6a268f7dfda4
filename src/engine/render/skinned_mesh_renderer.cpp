#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/assert.h"
#include "engine/render/draw_queue.h"

namespace ks::inline engine {
namespace {

/// A bone that is switched off, or hangs on one that is. Being far from the renderer's own node, as a
/// ragdoll's bones are, does not matter.
bool IsHidden(const Ref<Node>& bone) { return !bone || !bone->IsActive(); }

}  // namespace

void SkinnedMeshRenderer::Bind(std::span<const Ref<Node>> bones) {
  std::vector<Pose> meshToBone;
  for (const Ref<Node>& bone : bones) meshToBone.push_back(bone->WorldPose().ToLocal(GetNode().WorldPose()));
  Bind(bones, meshToBone);
}

void SkinnedMeshRenderer::Bind(std::span<const Ref<Node>> bones, std::span<const Pose> meshToBone) {
  KS_ASSERT(bones.size() == meshToBone.size() && bones.size() <= kMaxBones);
  bones_.clear();
  for (size_t i = 0; i < bones.size(); ++i) bones_.push_back({bones[i], meshToBone[i]});
  reachMeshId_ = 0;
}

float SkinnedMeshRenderer::Reach() const {
  if (std::exchange(reachMeshId_, mesh->Id()) == mesh->Id()) return reach_;
  reach_ = 0.f;
  for (const Vertex& vertex : mesh->Data().vertices) {
    KS_ASSERT(vertex.bones[0] < bones_.size());
    reach_ = std::max(reach_, Length(bones_[vertex.bones[0]].meshToBone.TransformPoint(vertex.position)));
  }
  return reach_;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh || bones_.empty()) return MeshRenderer::WorldBounds();
  Bounds bounds;
  const float reach = Reach();
  for (const Bone& bone : bones_) {
    if (!IsHidden(bone.node))
      bounds.Include(
          Bounds::Around(bone.node->Position(), glm::abs(bone.node->WorldScale()) * (2.f * reach)));
  }
  return bounds;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
  for (const Bone& bone : bones_) {
    // A hidden part shrinks into its own joint, so that the skin it shares with its neighbour closes there.
    Pose pose = bone.node ? bone.node->WorldPose() : GetNode().WorldPose();
    if (IsHidden(bone.node)) pose.scale = kZero;
    queue.AddBone((pose * bone.meshToBone).ToMatrix());
  }
  MeshRenderer::Submit(queue);
}

}  // namespace ks::inline engine
