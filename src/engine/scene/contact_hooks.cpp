/*
 * Delivers contacts to the components of one node, each hook through Lifecycle::Call, so that an
 * exception in one listener does not keep the contact from the next.
 */
#include "engine/scene/contact_hooks.h"

#include "engine/scene/lifecycle.h"

namespace ks::inline engine {
namespace {

/// By index, since a hook may add components; only the end of a frame takes any away.
template <class Send>
void ForEachListener(Node& receiver, Send send) {
  // Size and activity are read anew on each turn: a component added by a hook is reached too, and
  // a hook that deactivates the node ends the round.
  for (size_t i = 0; i < receiver.Components().size() && receiver.IsActive(); ++i) {
    Component& component = *receiver.Components()[i];
    if (component.HasWoken()) send(component);
  }
}

}  // namespace

void ContactHooks::SendCollision(Node& receiver, ContactPhase phase, const Collision& collision) {
  // Indexed by ContactPhase, so the order must stay Enter, Stay, Exit.
  static constexpr std::array kHooks = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                        &Component::OnCollisionExit};
  ForEachListener(receiver, [&](Component& component) {
    Lifecycle::Call(component, kHooks[static_cast<int>(phase)], collision);
  });
}

void ContactHooks::SendTrigger(Node& receiver, ContactPhase phase, Collider& other,
                               const Lifetime& otherLifetime) {
  static constexpr std::array kHooks = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                        &Component::OnTriggerExit};
  ForEachListener(receiver, [&](Component& component) {
    // Asked before each call, since the previous listener may have destroyed the other collider.
    if (otherLifetime.IsAlive()) Lifecycle::Call(component, kHooks[static_cast<int>(phase)], other);
  });
}

bool ContactHooks::WantsCollisionStay(const Node& receiver) {
  return std::ranges::any_of(receiver.Components(),
                             [](const auto& component) { return component->Has(Component::kCollisionStay); });
}

}  // namespace ks::inline engine
