#include "world/hazards/machines.h"

namespace ks::world {

void PistonItem::OnFixedUpdate() {
  if (rigid)
    rigid->AddRelativeForce(kUp * (length * std::sin(Time::Elapsed() * speed)), ForceMode::Acceleration);
}

Ref<Joint> PistonItem::FindJoint() const {
  const Ref<Joint> joint = GetNode().Get<Joint>();
  if (!joint)
    Log::Info("{}: its joint was not found. Add one with the right configuration.", GetNode().Name());
  return joint;
}

void PistonItem::CreateHinge() {
  if (!FindJoint()) return;
  if (!hingePoint) hingePoint = GetNode().AddChild("Hinge Point");
  // Beside the piston, so that it goes with the level but does not move with the piston.
  const Placement place{GetNode().Parent(), hingePoint->Position(), hingePoint->GetRotation()};
  const auto build = [](Node& root) {
    Rigidbody& body = root.Add<Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
  };
  AttachHinge(*Instantiate("Hinge_" + GetNode().Name(), build, place).Get<Rigidbody>());
}

void PistonItem::AttachHinge(Rigidbody& hingeRigid) {
  const Ref<Joint> joint = FindJoint();
  if (!joint) return;
  // A joint looks at its other body only when it is enabled.
  joint->SetEnabled(false);
  joint->connectedBody = hingeRigid;
  joint->SetEnabled(true);
}

void SpinItem::OnFixedUpdate() {
  Vec3 axis = kZero;
  axis[static_cast<int>(spinAround)] = 1.f;
  body->AddTorque(GetNode().TransformDirection(axis) * torque, ForceMode::VelocityChange);
}

}  // namespace ks::world
