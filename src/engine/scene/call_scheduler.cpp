/*
 * Runs components' named calls once their time on the scaled clock has come. Add stores an
 * absolute due time, and RunDue makes one pass over the list per frame. Cancel and a finished
 * single call only clear the owner; the entry itself is erased after the pass, so nothing shifts
 * under a running call.
 */
#include "engine/scene/call_scheduler.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"

namespace ks::inline engine {

CallScheduler& CallScheduler::Get() {
  static Global<CallScheduler> scheduler;
  return *scheduler;
}

void CallScheduler::Add(Component& owner, std::string_view name, float delay, std::optional<float> interval,
                        Callback call) {
  entries_.push_back({owner, std::string(name), Time::state_.elapsed + static_cast<double>(delay), interval,
                      std::move(call)});
}

bool CallScheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(entries_,
                             [&](const Entry& entry) { return entry.owner == &owner && entry.name == name; });
}

void CallScheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner && (!name || entry.name == *name)) entry.owner = nullptr;
  }
}

void CallScheduler::RunDue() {
  const double now = Time::state_.elapsed;
  // The count is taken once, so a call added during the pass waits for the next one, even with no
  // delay.
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = entries_[i];
    Component* owner = entry.owner.Get();
    if (!owner || entry.time > now) continue;
    if (entry.interval) {
      // Counted from the due time, so lateness does not add up: due at 1.0, run at 1.2 with
      // interval 0.5, it is next due at 1.5.
      entry.time += static_cast<double>(*entry.interval);
    } else {
      entry.owner = nullptr;
    }
    try {
      entry.call();
    } catch (const std::exception& exception) {
      Lifecycle::Report(*owner, exception);
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

}  // namespace ks::inline engine
