/*
 * Turns a trigger contact into a DoContact call when the collider belongs to the wanted kind of
 * rider, and can hide a node for a while.
 */
#include "world/objects/contact_object.h"

#include "bike/character/character_controller.h"
#include "bike/character/gameplay_utilities.h"

namespace ks::world {

namespace {

RiderRef FindRider(ContactObject::ContactTarget target, Collider& other) {
  using enum ContactObject::ContactTarget;
  switch (target) {
    case Player: return bike::GameplayUtilities::IsPlayer(other);
    case Bot: return bike::GameplayUtilities::IsBot(other);
    case All: return bike::GameplayUtilities::TryGetContactPlayer(other);
  }
  return {};
}

}  // namespace

void ContactObject::HideFor(Node& node, float seconds) {
  node.SetActive(false);
  // The callback keeps only a reference to the node, so the tween is given that node as its owner.
  Tween::After(seconds, Clock::Real, [&node] { node.SetActive(true); }).Owner(node);
}

void ContactObject::OnTriggerEnter(Collider& other) {
  if (const RiderRef rider = FindRider(target, other)) DoContact(*rider);
}

}  // namespace ks::world
