/*
 * The local pose is what a node stores, and the world pose is a cache over it. Setters write the
 * local pose and mark the node and all below it stale; the next read of the world pose recomputes
 * it. World-space setters convert into the parent's space, then go through the local ones.
 */
#include "engine/scene/node.h"

namespace ks::inline engine {

// A stale node has only stale nodes below it, so marking stops at the first one that it meets.
void Node::MarkWorldStale() {
  // A watched node that is already stale gets no further OnMoved until something reads its world
  // pose.
  if (std::exchange(worldStale_, true)) return;
  if (watched_) {
    for (const auto& component : components_) {
      if (component->Has(Component::kMoved)) component->OnMoved();
    }
  }
  for (const auto& child : children_) child->MarkWorldStale();
}

void Node::RefreshWorld() const {
  // Reading the parent through WorldPose refreshes it first, so no node becomes fresh below a
  // stale one.
  world_ = parent_ ? parent_->WorldPose() * local_ : local_;
  worldStale_ = false;
  ++poseVersion_;
}

void Node::SetLocalPose(const Pose& pose) {
  local_ = {pose.position, Normalized(pose.rotation), pose.scale};
  MarkWorldStale();
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(local_.position, position) != position) MarkWorldStale();
}

void Node::SetLocalRotation(Rotation rotation) {
  rotation = Normalized(rotation);
  if (std::exchange(local_.rotation, rotation) != rotation) MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_.scale, scale) != scale) MarkWorldStale();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Rotation rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->GetRotation()) * rotation : rotation);
}

void Node::SetPositionAndRotation(Vec3 position, Rotation rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
  const Rotation turn = AngleAxis(degrees, axis);
  // Both arguments are computed from the old pose before either part is written.
  SetPositionAndRotation(pivot + turn * (Position() - pivot), turn * GetRotation());
}

void Node::LookAt(Vec3 target, Vec3 up) {
  if (!Approximately(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

}  // namespace ks::inline engine
