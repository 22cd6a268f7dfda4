/*
 * Drives one launch of the game: the constructor resets the shared state, RunFrame takes the
 * schedulers, Lifecycle and the registered systems through a fixed order of phases, and the
 * destructor tears everything down. Systems register themselves on construction and are called in
 * that order. The order of steps within a frame is a contract, as later phases build on what
 * earlier ones have moved.
 */
#include "engine/scene/engine.h"

#include "engine/core/fatal.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/call_scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/screen.h"
#include "engine/scene/system.h"
#include "engine/scene/tween_scheduler.h"

namespace ks::inline engine {
namespace {

Engine* current = nullptr;
Global<std::vector<System*>> systems;

/// By index, since one system may make another.
template <class Action>
void ForEachSystem(Action action) {
  // Each system has its own guard, so that a failure in one does not skip the rest.
  for (size_t i = 0; i < systems->size(); ++i) Guarded("the engine", [&] { action(*(*systems)[i]); });
}

void RunPhase(Phase phase) {
  ForEachSystem([phase](System& system) { system.OnPhase(phase); });
}

}  // namespace

System::System() { systems->push_back(this); }

System::~System() { std::erase(*systems, this); }

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
  KS_ASSERT(current == nullptr);
  // Must come before the lines below, which fill in the time, random and screen state for this
  // launch.
  GlobalBase::ResetAll();
  current = this;
  Time::state_ = {.launchTime = settings_.launchTime.value_or(DateTime())};
  Random() = RandomStream(settings_.seed);
  Screen::SetSize(settings_.screenSize);
}

// The quit hooks run while the whole tree still exists, and systems shut down only after the nodes
// are gone. The engine stays current until the very end, so code that runs during the teardown can
// still reach it.
Engine::~Engine() {
  quitting_ = true;
  Lifecycle::Get().NotifyQuit();
  SceneList::Get().DestroyEverything();
  Lifecycle::Get().Sweep();
  ForEachSystem([](System& system) { system.OnShutdown(); });
  GlobalBase::ResetAll();
  current = nullptr;
}

Engine& Engine::Current() {
  KS_ASSERT(current != nullptr);
  return *current;
}

bool Engine::IsRunning() { return current != nullptr; }

std::optional<std::string> Engine::FatalError() { return FirstFatalError(); }

void Engine::RunFrame(float seconds, const Callback& draw) {
  Time::state_.platformDelta = seconds;
  Time::state_.platformElapsed += static_cast<double>(seconds);
  // While paused only the platform clock has moved: game time, hooks and drawing all stand still.
  if (paused_) return RunPhase(Phase::Platform);

  Lifecycle& lifecycle = Lifecycle::Get();
  Time::BeginFrame(seconds);
  RunPhase(Phase::Platform);
  RunPhase(Phase::Input);
  SceneList::Get().Advance();
  // Starts come before physics and updates, so a component enabled earlier has had OnStart before
  // its first OnFixedUpdate or OnUpdate.
  lifecycle.RunStarts();

  RunPhysicsSteps();
  RunPhase(Phase::AfterPhysics);

  lifecycle.RunUpdates();
  CallScheduler::Get().RunDue();
  RoutineScheduler::Get().ResumeAfterUpdate();
  TweenScheduler::Get().AdvanceFrame();

  RunPhase(Phase::Animation);
  RunPhase(Phase::Constraints);
  lifecycle.RunLateUpdates();
  RunPhase(Phase::Cameras);
  RunPhase(Phase::Effects);
  RunPhase(Phase::Layout);
  if (draw) Guarded("drawing", draw);

  RoutineScheduler::Get().ResumeAtEndOfFrame();
  // Destruction waits until after drawing and the last routines, so what was doomed during the
  // frame is still whole for them.
  lifecycle.Sweep();
  RunPhase(Phase::FrameEnd);
}

void Engine::RunPhysicsSteps() {
  // May run several times in a frame or not at all, depending on how much time has gathered.
  // Forces and tweens are applied before the step, and routines waiting for it see its result.
  while (Time::TakeFixedStep()) {
    Lifecycle::Get().RunFixedUpdates();
    TweenScheduler::Get().AdvanceFixedStep();
    RunPhase(Phase::PhysicsStep);
    RoutineScheduler::Get().ResumeAfterFixedStep();
  }
}

void Engine::SetPaused(bool paused) {
  // Asking for the present state again sends no second notice.
  if (std::exchange(paused_, paused) == paused) return;
  Lifecycle::Get().NotifyPause(paused);
  ForEachSystem([paused](System& system) { system.OnApplicationPause(paused); });
}

}  // namespace ks::inline engine
