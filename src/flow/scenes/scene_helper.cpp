/*
 * Replaces the scene in the second loaded position while the first stays. The static calls run
 * their routines on the surviving instance, and a success flag passed by reference comes back
 * through the nested routines. Scene events keep the loaded flag apart from that flow.
 */
#include "flow/scenes/scene_helper.h"

#include "foundation/framework/singleton.h"

namespace ks::flow {
namespace {

constexpr int kSwappedPosition = 1;
constexpr float kStepPause = 0.125f;
constexpr float kUnloadPause = 0.25f;
constexpr float kFinalPause = 0.5f;
constexpr float kActivationTimeOut = 3.f;

Routine Finish(SceneOperationRef operation) {
  while (!operation->isDone) co_await NextFrame();
}

}  // namespace

void SceneHelper::OnWake() {
  // A later duplicate leaves before it subscribes, so each scene event is handled once.
  if (!foundation::KeepFirst(instance, *this)) return;
  Scenes::OnLoaded().Add(this, &SceneHelper::OnSceneLoaded);
  Scenes::OnUnloaded().Add(this, &SceneHelper::OnSceneUnloaded);
}

void SceneHelper::OnSceneLoaded(Scene scene, LoadSceneMode) {
  Log::Info("OnSceneLoaded: {}", scene.name);
  isLoaded_ = false;
  StartRoutine(Settle());
}

void SceneHelper::OnSceneUnloaded(Scene scene) {
  Log::Info("OnSceneUnloaded: {}", scene.name);
  isLoaded_ = false;
}

Routine SceneHelper::Settle() {
  co_await NextFrame();
  isLoaded_ = true;
}

void SceneHelper::LoadScene(std::string sceneName, ResultCallback callback) {
  if (instance) instance->StartRoutine(DOLoadScene(std::move(sceneName), std::move(callback)));
}

void SceneHelper::Unload(int index) {
  if (instance) instance->StartRoutine(DOUnload(index));
}

Routine SceneHelper::DOLoadScene(std::string sceneName, ResultCallback callback) {
  bool success = false;
  co_await Swap(sceneName, success);
  if (success) co_await Seconds(kFinalPause);
  // The callback hears of failures too; the signal below fires only on success.
  if (callback) callback(success);
  if (success) (*OnLoadSceneCompleted)();
}

Routine SceneHelper::Swap(std::string sceneName, bool& success) {
  co_await Seconds(kStepPause);
  if (Scenes::Count() > kSwappedPosition) {
    const SceneOperationRef unload = Scenes::Unload(Scenes::At(kSwappedPosition));
    // Leaving early keeps the flag false, which the caller reports as a failure.
    if (!unload) co_return;
    co_await Finish(unload);
    co_await Seconds(kStepPause);
    Resources::UnloadUnused();
  }

  const SceneOperationRef load = Scenes::Load(sceneName, LoadSceneMode::Additive);
  if (!load) co_return;
  co_await Finish(load);
  co_await Seconds(kStepPause);

  // With the main scene alone at position 0, the additive load lands at position 1, which is the
  // one to activate.
  if (Scenes::Count() > kSwappedPosition) {
    co_await Activate(Scenes::At(kSwappedPosition), success);
  } else {
    success = true;
  }
}

Routine SceneHelper::Activate(Scene scene, bool& success) {
  co_await EndOfFrame();
  for (float timeLeft = kActivationTimeOut; !scene.IsLoaded();) {
    timeLeft -= Time::Delta();
    // After about three seconds of frames the wait gives up, and the change counts as failed.
    if (timeLeft <= 0.f) co_return;
    co_await NextFrame();
  }
  success = Guarded("SceneHelper", [&scene] { Scenes::SetActive(scene); });
}

Routine SceneHelper::DOUnload(int index) {
  // A position past the end skips the unloading but still activates the first scene.
  if (index < Scenes::Count()) {
    const SceneOperationRef unload = Scenes::Unload(Scenes::At(index));
    if (!unload) co_return;
    co_await Finish(unload);
    co_await Seconds(kUnloadPause);
    Resources::UnloadUnused();
  }
  Scenes::SetActive(Scenes::At(0));
  co_await Seconds(kUnloadPause);
}

}  // namespace ks::flow
