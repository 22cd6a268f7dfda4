/*
 * Ties a seat to its occupant and throws a copy of that occupant in a crash. ActiveRagdoll takes
 * its template from currentAnimController, so an occupant must have bound, or RestoreInactiveAim
 * must have found one, beforehand. The instance it stores is the one that DestroyRagdollInstance
 * removes, which also happens when the seat itself is destroyed.
 */
#include "bike/rider/biker_animation_targets.h"

#include "bike/controller/bike_controller.h"
#include "bike/rider/biker_animation_controller.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {

void BikerAnimationTargets::OnWake() {
  if (!controller) controller = GetNode().GetInParents<BikeController>();
  if (leftlegReverseTarget) leftlegReverseTargetInitialPos = leftlegReverseTarget->LocalPosition();
  if (rightlegReverseTarget) rightlegReverseTargetInitialPos = rightlegReverseTarget->LocalPosition();
}

void BikerAnimationTargets::SetFrameUpdate(int v) {
  UpdateFrameStep = v;
  if (currentAnimController) currentAnimController->UpdateFrameStep = v;
}

void BikerAnimationTargets::ActiveRagdoll(Vec3 bikePosition, Rotation bikeRotation, Vec3 bikeVelocity,
                                          Vec3 bikeAngularVelocity) {
  // A passenger who was picked up sits beside a hidden one, whose pose is not the one to throw.
  if (!characterAnimator || !characterAnimator->GetNode().IsActive()) {
    characterAnimator = GetNode().GetInChildren<HumanoidAnimator>();
  }
  Node& ragdoll = Instantiate(currentAnimController->ragdollDummyTemplate,
                              {.position = bikePosition, .rotation = bikeRotation});
  characterRagdollInstance = ragdoll;
  const Ref<HumanoidAnimator> figure = ragdoll.GetInChildren<HumanoidAnimator>();
  // The pose is copied before any velocity is set. If either figure is missing, the ragdoll keeps
  // the pose of its template.
  if (figure && characterAnimator) figure->CopyRotationsFrom(*characterAnimator);

  hipRig = ragdoll.GetInChildren<Rigidbody>();
  // All bodies get the same two velocities, so the joints are not pulled apart at the start.
  for (const Ref<Rigidbody>& body : ragdoll.GetAllInChildren<Rigidbody>()) {
    body->SetVelocity(bikeVelocity);
    body->SetAngularVelocity(bikeAngularVelocity);
  }
}

void BikerAnimationTargets::DestroyRagdollInstance() {
  if (characterRagdollInstance) characterRagdollInstance->Destroy();
}

void BikerAnimationTargets::RestoreInactiveAim() {
  // A hidden occupant is inactive, and a plain search would pass it over.
  const auto occupant = GetNode().GetInChildren<BikerAnimationController>(Search::IncludeInactive);
  if (!occupant) return;
  occupant->GetNode().SetActive(true);
  currentAnimController = occupant;
}

}  // namespace ks::bike
