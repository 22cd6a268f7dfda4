/*
 * Turns the pairs of a physics step into enter, stay and exit hooks, in two stages. Collect copies
 * what the hooks need out of the world, and Deliver calls them afterwards from those copies, so a
 * hook that changes the world does not disturb the walk over its pairs. Events are offered to both
 * sides, with the vectors of a collision reversed for the second.
 */
#include "engine/physics/internal/contact_reporter.h"

#include "engine/physics/internal/convert.h"

namespace ks::inline engine {
namespace {

// Compares this step with the last; a pair that touched in neither has no phase and yields no
// event.
std::optional<ContactPhase> PhaseOf(const sim::Pair& pair) {
  if (pair.touching) return pair.wasTouching ? ContactPhase::Stay : ContactPhase::Enter;
  return pair.wasTouching ? std::optional(ContactPhase::Exit) : std::nullopt;
}

// Asks the same two nodes that may receive the hook: the collider's and its body's.
bool WantsStay(const sim::Proxy& proxy) {
  return ContactHooks::WantsCollisionStay(proxy.owner->GetNode()) ||
         (proxy.body && ContactHooks::WantsCollisionStay(proxy.body->owner->GetNode()));
}

}  // namespace

ContactReporter::Side::Side(const sim::Proxy& proxy)
    : collider(proxy.owner),
      body(proxy.body ? proxy.body->owner : nullptr),
      colliderNode(collider->GetNode()),
      bodyNode(body ? body->GetNode() : collider->GetNode()) {}

template <class Notify>
void ContactReporter::Side::ForEachReceiver(const Notify& notify) const {
  if (colliderNode) notify(*colliderNode);
  // A body on the collider's own node is told once, not twice. The reference is tested after the
  // first hook, which may have removed the node.
  if (bodyNode && bodyNode != colliderNode) notify(*bodyNode);
}

void ContactReporter::Collect(sim::World& world) {
  triggers_.clear();
  collisions_.clear();
  for (const sim::Pair& pair : world.Overlaps())
    if (const auto phase = PhaseOf(pair)) triggers_.push_back({*phase, Side(*pair.a), Side(*pair.b)});
  for (const sim::Contact& contact : world.Contacts()) {
    const auto phase = PhaseOf(contact);
    // Resting contacts are there step after step, so a stay is noted only if some receiver wants
    // it. Enter and exit pass regardless.
    if (phase == ContactPhase::Stay && !(contact.near && (WantsStay(*contact.a) || WantsStay(*contact.b))))
      continue;
    if (phase) Note(contact, *phase);
  }
}

void ContactReporter::Note(const sim::Contact& contact, ContactPhase phase) {
  CollisionEvent& event =
      collisions_.emplace_back(CollisionEvent{{phase, Side(*contact.a), Side(*contact.b)}});
  // An ended collision has no points left, so its impulse and velocity are not filled in.
  if (phase == ContactPhase::Exit) return;
  event.relativeVelocity = sim::FromSim(contact.relativeVelocity);
  float hardest = 0.f;
  for (int i = 0; i < contact.manifold.getNumContacts(); ++i) {
    const btManifoldPoint& source = contact.manifold.getContactPoint(i);
    ContactPoint& point = event.points[event.pointCount++];
    point = {sim::FromSim(source.m_positionWorldOnB), sim::FromSim(source.m_normalWorldOnB)};
    // This must come before the swap below, after which the reference stands for another contact's
    // point.
    event.impulse += point.normal * source.m_appliedImpulse;
    if (source.m_appliedImpulse <= hardest) continue;
    hardest = source.m_appliedImpulse;
    // Keeps the hardest point in front and leaves the rest unsorted: impulses 2, 5, 3 end up as 5,
    // 2, 3.
    std::swap(point, event.points.front());
  }
}

void ContactReporter::Deliver() {
  for (const TriggerEvent& event : triggers_) {
    // A pick-up that has just been taken is not there for a second taker in the same step.
    const auto isThere = [](const Side& side) {
      return side.collider && side.collider->IsActiveAndEnabled();
    };
    if (!isThere(event.a) || !isThere(event.b)) continue;
    for (const auto& [receiver, other] : {std::pair(&event.a, &event.b), std::pair(&event.b, &event.a)}) {
      const Ref<Collider> collider = other->collider;
      receiver->ForEachReceiver([&](Node& node) {
        // The other collider is tested before each call, as an earlier hook may have destroyed it.
        if (collider) ContactHooks::SendTrigger(node, event.phase, *collider, collider.GetLifetime());
      });
    }
  }
  for (CollisionEvent& event : collisions_) {
    Send(event);
    // Send reports to side a only, so the event is turned round for the other side. Normals then
    // point towards the new receiver, and impulse and velocity are seen from it.
    std::swap(event.a, event.b);
    event.impulse = -event.impulse;
    event.relativeVelocity = -event.relativeVelocity;
    for (ContactPoint& point : event.points) point.normal = -point.normal;
    Send(event);
  }
}

void ContactReporter::Send(const CollisionEvent& event) {
  const Collision collision{event.b.collider,       event.b.body,
                            event.b.bodyNode,       event.impulse,
                            event.relativeVelocity, {event.points.data(), event.pointCount}};
  event.a.ForEachReceiver([&](Node& node) {
    // Once a hook has destroyed the other collider, the remaining receivers are not told.
    if (collision.collider) ContactHooks::SendCollision(node, event.phase, collision);
  });
}

}  // namespace ks::inline engine
