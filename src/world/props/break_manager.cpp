/*
 * Takes a prop from intact to broken and back. Waking gathers the pieces, enabling hides them and
 * shows the intact model, and a break runs as a routine that swaps the two and pushes the pieces
 * in turn. The pieces' isBreaking flags tie this together: the blast sets them, they block a
 * second break, and Reset clears them.
 */
#include "world/props/break_manager.h"

#include "engine/physics/collider.h"

namespace ks::world {

bool BreakObj::HasBody() {
  if (!rigid) rigid = GetNode().Get<Rigidbody>();
  return static_cast<bool>(rigid);
}

void BreakObj::Reset(bool active) {
  // A piece without a body is only shown or hidden; its place is not restored.
  if (HasBody()) {
    isBreaking = false;
    rigid->SetUseGravity(false);
    rigid->SetKinematic(true);
    rigid->ResetCenterOfMass();
    GetNode().SetLocalPosition(defaultLocalPosition);
    GetNode().SetLocalEuler(defaultLocalRotation);
  }
  GetNode().SetActive(active);
}

Routine BreakObj::AddExplosionForce(Vec3 positionForce, float explosionForce, float explosionRadius,
                                    float rigidbodyMass, bool useGravity) {
  if (HasBody() && !isBreaking) {
    // The body must stop being kinematic before the push, since forces do not move a kinematic
    // body.
    rigid->SetKinematic(false);
    rigid->SetUseGravity(useGravity);
    rigid->mass = rigidbodyMass;
    rigid->interpolate = true;
    rigid->AddExplosionForce(explosionForce, positionForce == kZero ? GetNode().Position() : positionForce,
                             explosionRadius);
    isBreaking = true;
  }
  co_await NextFrame();
}

void BreakManager::AddComponentToChildren() {
  for (const Ref<Node>& child : GetNode().CopyChildren()) {
    if (child == hideVitural) continue;
    BreakObj& piece = child->GetOrAdd<BreakObj>();
    piece.rigid = child->GetOrAdd<Rigidbody>();
    // Reset returns the piece to this pose, so the children must stand in their intact places when
    // this runs.
    piece.defaultLocalPosition = child->LocalPosition();
    piece.defaultLocalRotation = child->LocalEuler();
    if (const auto mesh = child->Get<MeshCollider>()) mesh->convex = true;
    child->SetActive(false);
  }
}

void BreakManager::Break(float hideAfter, float force, float radius, float pieceMass, bool piecesFall) {
  autoHide = hideAfter;
  explosionForce = force;
  explosionRadius = radius;
  rigidbodyMass = pieceMass;
  useGravity = piecesFall;
  Break();
}

void BreakManager::Reset(bool active) {
  if (hideVitural) hideVitural->SetActive(!active);
  for (const Ref<BreakObj>& piece : breakObjs) piece->Reset(active);
}

void BreakManager::OnWake() {
  if (breakObjs.empty()) breakObjs = GetNode().GetAllInChildren<BreakObj>(Search::IncludeInactive);
}

void BreakManager::OnEnable() {
  // A routine still waiting from an earlier break would otherwise go on to hide the pieces of a
  // later one.
  StopAllRoutines();
  Reset(false);
}

Routine BreakManager::DOBreak() {
  if (breakObjs.empty() ||
      std::ranges::any_of(breakObjs, [](const auto& piece) { return piece->isBreaking; }))
    co_return;
  if (hideVitural) hideVitural->SetActive(false);
  // The routine pauses inside its loops, so it walks a copy that changes to breakObjs cannot
  // disturb.
  const std::vector<Ref<BreakObj>> pieces = breakObjs;
  for (const Ref<BreakObj>& piece : pieces) {
    piece->GetNode().SetActive(true);
    const Vec3 center =
        GetNode().Position() + GetNode().TransformDirection(extraPosForce) * Random().Range(1.f, 1.1f);
    // Each wait lasts a frame, so ten pieces appear and fly off over about ten frames.
    co_await piece->AddExplosionForce(center, explosionForce, explosionRadius, rigidbodyMass, useGravity);
  }
  if (autoHide <= 0.f) co_return;
  co_await Seconds(autoHide);
  // One piece goes per frame. The intact model stays hidden until the manager's own Reset.
  for (const Ref<BreakObj>& piece : pieces) {
    piece->Reset(false);
    co_await EndOfFrame();
  }
}

}  // namespace ks::world
