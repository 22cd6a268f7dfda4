/*
 * Runs each started routine as a stack of coroutine frames, the innermost on top. Start runs it at
 * once up to its first wait; later the update, fixed-step and end-of-frame passes resume those
 * whose wait is over. Resume drives the stack until it waits, ends or is stopped, then cleans up,
 * reports a failure that no routine caught and wakes the runs that awaited this one. Stopped runs
 * stay in the list until the update pass erases them.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"

namespace ks::inline engine {
namespace {

/// Keeps the rounding of frame times from making a wait one frame too long.
constexpr double kTimeSlack = 1e-6;

}  // namespace

RoutineScheduler& RoutineScheduler::Get() {
  static Global<RoutineScheduler> scheduler;
  return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine || owner.dying_) return {};
  if (!owner.GetNode().IsActive()) {
    Log::Error("A routine cannot start on \"{}\", which is inactive", owner.GetNode().Name());
    return {};
  }
  const auto run = std::make_shared<RoutineRun>();
  run->owner = owner;
  run->stack.push_back(std::move(routine));
  ++owner.routineCount_;
  runs_.push_back(run);
  // The run is already listed and counted here, since its first stretch may start or stop
  // routines, itself included.
  Resume(*run);

  RoutineHandle handle;
  handle.run_ = run;
  return handle;
}

void RoutineScheduler::Stop(RoutineRun& run) {
  // The exchange makes a second Stop harmless to the owner's count.
  if (!std::exchange(run.stopped, true) && run.owner) --run.owner->routineCount_;
  // A frame cannot be destroyed while it executes; Resume calls Stop again once it has suspended.
  if (run.executing) return;
  run.wait.reset();
  while (!run.stack.empty()) {
    // Each frame leaves the stack before it is destroyed, innermost first, so callers outlive what
    // they await.
    const Routine innermost = std::move(run.stack.back());
    run.stack.pop_back();
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (runs_[i]->owner == &owner) Stop(*runs_[i]);
  }
}

void RoutineScheduler::BeginWait(RoutineRun& run, Wait wait) {
  run.wait = wait;
  run.waitFrame = Time::FrameCount();
  const double now = wait.kind == Wait::Kind::RealSeconds ? Time::state_.realElapsed : Time::state_.elapsed;
  // Seconds(0.5) begun at 10.0 is due at 10.499999.
  run.deadline = now + static_cast<double>(wait.seconds) - kTimeSlack;
}

bool RoutineScheduler::IsTimeUp(const RoutineRun& run) {
  // A wait never ends in the frame in which it began, so even Seconds(0) lasts until the next one.
  if (!run.wait || run.waitFrame == Time::FrameCount()) return false;
  switch (run.wait->kind) {
    case Wait::Kind::NextFrame: return !run.awaited || !run.awaited->IsRunning();
    case Wait::Kind::Seconds: return Time::state_.elapsed >= run.deadline;
    case Wait::Kind::RealSeconds: return Time::state_.realElapsed >= run.deadline;
    default: return false;
  }
}

void RoutineScheduler::ResumeAfterUpdate() {
  // Resuming can append to `runs_`, so this goes by index, and the count taken beforehand leaves
  // new runs for the next pass.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (IsTimeUp(*runs_[i])) Resume(*runs_[i]);
  }
  std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::ResumeWaitingFor(Wait::Kind kind) {
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (run.wait && run.wait->kind == kind) Resume(run);
  }
}

bool RoutineScheduler::LostASubject(const RoutineRun& run) {
  return std::ranges::any_of(
      run.stack, [](const Routine& routine) { return routine.frame_.promise().subject.HasEnded(); });
}

// Every routine suspends back into this loop, so a long chain of awaits never deepens the call stack.
void RoutineScheduler::Resume(RoutineRun& run) {
  Component* const owner = run.owner.Get();
  run.wait.reset();
  run.awaited.reset();
  run.executing = true;
  while (!run.wait && !run.stopped && !run.stack.empty() && !LostASubject(run)) {
    const Routine::Frame innermost = run.stack.back().frame_;
    innermost.promise().run = &run;
    innermost.resume();
    // A routine that threw is done too; its caller is resumed next and rethrows the failure in
    // Call::await_resume.
    if (innermost.done()) run.stack.pop_back();
  }
  run.executing = false;
  if (run.wait && !run.stopped) return;

  Stop(run);
  try {
    if (run.failure) std::rethrow_exception(std::exchange(run.failure, nullptr));
  } catch (const std::exception& exception) {
    Lifecycle::Report(*owner, exception);
  }
  // Lets them go on in this same pass. Those awaiting a run that was stopped while suspended find
  // out through IsTimeUp instead.
  ResumeThoseAwaiting(run);
}

void RoutineScheduler::ResumeThoseAwaiting(const RoutineRun& finished) {
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (run.wait && run.awaited && run.awaited->run_.lock().get() == &finished) Resume(run);
  }
}

}  // namespace ks::inline engine
