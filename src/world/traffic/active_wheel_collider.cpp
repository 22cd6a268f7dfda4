/*
 * Switches a parked car between standing on plain colliders and rolling on wheel colliders. The
 * player's trigger events and OnEnable go through SetActivePhysic to Switch, which shares
 * isInteractive with OnLateUpdate: the wheel nodes follow the wheel colliders only while it is
 * set. FindParts fills the lists that the others work on.
 */
#include "world/traffic/active_wheel_collider.h"

#include "device/quality/quality_manager.h"

namespace ks::world {
namespace {

template <class T>
bool IsIncomplete(const std::vector<Ref<T>>& list) {
  return list.empty() || std::ranges::any_of(list, [](const Ref<T>& item) { return !item; });
}

std::vector<Ref<Node>> FindNamed(const Node& root, std::string_view part) {
  std::vector<Ref<Node>> found;
  root.Visit(Search::IncludeInactive, [&](Node& node) {
    if (node.Name().find(part) != std::string::npos) found.emplace_back(node);
    return true;
  });
  return found;
}

}  // namespace

void ActiveWheelCollider::FindParts() {
  if (!parent) parent = GetNode().Root();
  if (IsIncomplete(wheelColliders))
    wheelColliders = parent->GetAllInChildren<WheelCollider>(Search::IncludeInactive);
  // The name may stand anywhere in the node's own, so "FL - WheelTransform" fits. Wheels and nodes
  // are later paired by index, so both searches must meet them in the same order.
  if (IsIncomplete(wheelTransforms)) wheelTransforms = FindNamed(*parent, "- WheelTransform");
  if (IsIncomplete(wheelMeshColliders)) {
    wheelMeshColliders.clear();
    for (const Ref<Node>& model : FindNamed(*parent, "- WheelModel")) {
      if (const auto collider = model->Get<Collider>()) wheelMeshColliders.push_back(collider);
    }
  }
  const Ref<Node> sibling = GetNode().Parent() ? GetNode().Parent()->FindChild("Body") : nullptr;
  if (!bodyCollider && sibling) bodyCollider = sibling->Get<Collider>();
  SetBodyConvex(false);
  SetActivePhysic(false, false);
}

void ActiveWheelCollider::SetActivePhysic(bool active, bool force) {
  try {
    Switch(active, force);
  } catch (const std::exception& failure) {
    Log::Error("{} {}", parent ? parent->Name() : GetNode().Name(), failure.what());
  }
}

void ActiveWheelCollider::Switch(bool active, bool force) {
  if (active) {
    // The shape becomes convex before the body is added or let go, so that the car does not start
    // to move with a concave mesh.
    SetBodyConvex(true);
    if (!body) body = parent->Add<Rigidbody>(static_cast<float>(bodyMass));
  }
  if (body && !isInteractive) {
    body->SetKinematic(!active);
    body->SetUseGravity(active);
  }
  // On these tiers the car can be pushed but stays on its plain wheel colliders. isInteractive
  // stays false, so the body is frozen again when the player leaves.
  if (active && !force && device::QualityManager::Quality() <= device::Quality::Normal) return;
  for (const auto& wheel : wheelColliders) wheel->SetEnabled(active);
  for (const auto& simpleWheel : wheelMeshColliders) simpleWheel->SetEnabled(!active);
  isInteractive = active;
}

void ActiveWheelCollider::SetBodyConvex(bool convex) {
  const auto mesh = bodyCollider.As<MeshCollider>();
  // The exchange returns the old value, so the mesh is refreshed only when the flag really
  // changes.
  if (mesh && std::exchange(mesh->convex, convex) != convex) mesh->Refresh();
}

void ActiveWheelCollider::OnWake() {
  if (!parent) parent = GetNode().Root();
}

void ActiveWheelCollider::OnLateUpdate() {
  if (!isInteractive) return;
  for (size_t i = 0; i < std::min(wheelColliders.size(), wheelTransforms.size()); ++i) {
    const Pose pose = wheelColliders[i]->WorldPose();
    wheelTransforms[i]->SetPositionAndRotation(pose.position, pose.rotation);
  }
}

void ActiveWheelCollider::OnTriggerEnter(Collider& other) {
  if (other.GetNode().HasTag(playerTag)) SetActivePhysic(true, false);
}

void ActiveWheelCollider::OnTriggerExit(Collider& other) {
  if (other.GetNode().HasTag(playerTag)) SetActivePhysic(false, false);
}

}  // namespace ks::world
