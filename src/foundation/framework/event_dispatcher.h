#pragma once

#include <any>
#include <array>
#include <map>

#include "foundation/framework/singleton.h"

namespace ks::foundation {

enum class DispatcherType { Early, Normal, Late };

/// An event bus keyed by number. A post reaches the early listeners, then the normal, then the late ones.
class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  static constexpr const char* kName = "EventDispatcher";
  using Listeners = Signal<const std::any&>;

  Connection RegisterListener(int eventID, Listeners::Function callback,
                              DispatcherType eventType = DispatcherType::Normal);
  void RemoveListener(int eventID, Connection listener);
  void PostEvent(int eventID, const std::any& param = {});
  void ClearAllListener();

 private:
  std::array<std::map<int, Listeners>, 3> tiers_;
};

/// The same operations on the one bus. They do nothing once it is gone.
struct EventDispatcherExtension {
  static Connection RegisterListener(Component& listener, int eventID,
                                     EventDispatcher::Listeners::Function callback,
                                     DispatcherType eventType = DispatcherType::Normal);
  static void RemoveListener(Component& listener, int eventID, Connection callback);
  static void PostEvent(Component& sender, int eventID, const std::any& param = {});
  static void ClearAllListener(Component& listener);
};

}  // namespace ks::foundation
