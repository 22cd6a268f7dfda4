/*
 * Turns each co_await of a routine into a change of its RoutineRun, which the scheduler's Resume
 * loop then acts on: a wait to sit out, or an inner routine to run first.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace ks::inline engine {

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) RoutineScheduler::Get().Stop(*run);
}

void Routine::promise_type::unhandled_exception() { run->failure = std::current_exception(); }

Routine::Suspension Routine::promise_type::await_transform(Wait wait) {
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it cannot see the coroutine frame that sets `run`.
  RoutineScheduler::BeginWait(*run, wait);
  return {};
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
  // A stopped run must suspend even when there is nothing to wait for, so that Resume can tear it
  // down.
  if (!other.IsRunning()) return {.ready = !run->stopped};
  run->awaited = other;
  return await_transform(NextFrame());
}

Routine::Call Routine::promise_type::await_transform(Routine&& inner) {
  // The caller suspends and the loop runs the new top of the stack; for an empty routine, that is
  // the caller again.
  if (inner) run->stack.push_back(std::move(inner));
  return {this};
}

void Routine::Call::await_resume() const {
  // Taking the failure out means that a caller which catches it leaves nothing to report.
  if (caller->run->failure) std::rethrow_exception(std::exchange(caller->run->failure, nullptr));
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace ks::inline engine
