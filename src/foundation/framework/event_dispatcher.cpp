/*
 * Keeps one map per tier from event number to listeners, and posts by walking the tiers in array
 * order, which matches the order of DispatcherType. The extension functions forward to the
 * singleton and use their component argument for nothing.
 */
#include "foundation/framework/event_dispatcher.h"

namespace ks::foundation {

Connection EventDispatcher::RegisterListener(int eventID, Listeners::Function callback,
                                             DispatcherType eventType) {
  const auto tier = static_cast<size_t>(eventType);
  // A value outside the three tiers registers nothing. Otherwise the first listener for an event
  // creates its map entry.
  return tier < tiers_.size() ? tiers_[tier][eventID].Add(std::move(callback)) : Connection::None;
}

void EventDispatcher::RemoveListener(int eventID, Connection listener) {
  // The caller does not name the tier, so each one is searched.
  for (auto& tier : tiers_) {
    if (const auto entry = tier.find(eventID); entry != tier.end()) entry->second.Remove(listener);
  }
}

void EventDispatcher::PostEvent(int eventID, const std::any& param) {
  for (auto& tier : tiers_) {
    const auto entry = tier.find(eventID);
    if (entry == tier.end()) continue;
    // Entries that RemoveListener has emptied are dropped here, at the next post. Were they erased
    // on removal, a listener that removes itself would destroy the signal that is calling it.
    if (entry->second.IsEmpty()) {
      tier.erase(entry);
    } else {
      entry->second(param);
    }
  }
}

void EventDispatcher::ClearAllListener() { tiers_ = {}; }

Connection EventDispatcherExtension::RegisterListener(Component&, int eventID,
                                                      EventDispatcher::Listeners::Function callback,
                                                      DispatcherType eventType) {
  const Ref<EventDispatcher> bus = EventDispatcher::Instance();
  return bus ? bus->RegisterListener(eventID, std::move(callback), eventType) : Connection::None;
}

void EventDispatcherExtension::RemoveListener(Component&, int eventID, Connection callback) {
  if (const auto bus = EventDispatcher::Instance()) bus->RemoveListener(eventID, callback);
}

void EventDispatcherExtension::PostEvent(Component&, int eventID, const std::any& param) {
  if (const auto bus = EventDispatcher::Instance()) bus->PostEvent(eventID, param);
}

void EventDispatcherExtension::ClearAllListener(Component&) {
  if (const auto bus = EventDispatcher::Instance()) bus->ClearAllListener();
}

}  // namespace ks::foundation
