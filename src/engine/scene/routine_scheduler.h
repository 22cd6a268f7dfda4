#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ks::inline engine {

/// A started routine together with those that it awaits.
struct RoutineRun {
  Ref<Component> owner;
  std::vector<Routine> stack;  ///< The innermost is last.
  std::exception_ptr failure;  ///< On its way from one routine to its caller.

  std::optional<Wait> wait;              ///< None while it runs.
  std::optional<RoutineHandle> awaited;  ///< Must end too before the wait is over.
  int waitFrame = 0;
  double deadline = 0.0;

  bool executing = false;
  bool stopped = false;
};

/// Internal: resumes routines, in the order in which they were started.
class RoutineScheduler {
 public:
  static RoutineScheduler& Get();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineRun& run);
  void StopAll(const Component& owner);
  static void BeginWait(RoutineRun& run, Wait wait);

  void ResumeAfterUpdate();
  void ResumeAfterFixedStep() { ResumeWaitingFor(Wait::Kind::FixedStep); }
  void ResumeAtEndOfFrame() { ResumeWaitingFor(Wait::Kind::EndOfFrame); }

 private:
  static bool IsTimeUp(const RoutineRun& run);
  static bool LostASubject(const RoutineRun& run);
  void ResumeWaitingFor(Wait::Kind kind);
  void Resume(RoutineRun& run);
  void ResumeThoseAwaiting(const RoutineRun& finished);

  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace ks::inline engine
