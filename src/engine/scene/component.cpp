/*
 * Passes a component's requests on to Lifecycle and the two schedulers, which hold the routines
 * and calls, with the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/call_scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

namespace ks::inline engine {

void Component::SetEnabled(bool enabled) {
  // Before OnWake the flag is only stored; Lifecycle reads it right after waking the component.
  if (std::exchange(enabled_, enabled) != enabled && woken_) Lifecycle::Get().Refresh(*this);
}

void Component::DestroyComponent() { Lifecycle::Get().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  // Lifecycle calls this for every component of a tree that it deactivates, so those without
  // routines must cost next to nothing.
  if (routineCount_ > 0) RoutineScheduler::Get().StopAll(*this);
}

void Component::CallAfter(std::string_view name, float delay, Callback call) {
  CallScheduler::Get().Add(*this, name, delay, std::nullopt, std::move(call));
}

void Component::CallEvery(std::string_view name, float firstDelay, float interval, Callback call) {
  CallScheduler::Get().Add(*this, name, firstDelay, interval, std::move(call));
}

bool Component::IsCallPending(std::string_view name) const {
  return CallScheduler::Get().IsPending(*this, name);
}
void Component::CancelCalls(std::string_view name) { CallScheduler::Get().Cancel(*this, name); }

}  // namespace ks::inline engine
