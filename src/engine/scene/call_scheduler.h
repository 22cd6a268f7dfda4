#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace ks::inline engine {

/// Internal: runs the components' named delayed and repeating calls.
class CallScheduler {
 public:
  static CallScheduler& Get();

  void Add(Component& owner, std::string_view name, float delay, std::optional<float> interval,
           Callback call);
  bool IsPending(const Component& owner, std::string_view name) const;
  /// Without a name, all of the owner's calls.
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  void RunDue();

 private:
  struct Entry {
    Ref<Component> owner;  ///< None once the call is over or cancelled.
    std::string name;
    double time = 0.0;
    std::optional<float> interval;
    Callback call;
  };

  std::deque<Entry> entries_;  ///< A deque, so that a running call stays put while it adds others.
};

}  // namespace ks::inline engine
