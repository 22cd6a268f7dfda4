#pragma once

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "flow/scenes/build_index.h"

namespace ks::flow {

/// The plainest of launches, with no services: loads one scene, and activates it no sooner than `loadTime`.
class SplashScreen : public Component {
 public:
  LoadSceneMode loadMode = LoadSceneMode::Single;
  int loadSceneIndex = build_index::kMain;
  std::string loadSceneName;  ///< Takes the place of the index when it is not empty.
  float loadTime = 2.5f;      ///< Real seconds.

 private:
  void OnWake() override { StartRoutine(Load()); }

  Routine Load() {
    const float startTime = Time::RealElapsed();
    const bool byName = !loadSceneName.empty();
    const SceneOperationRef load =
        byName ? Scenes::Load(loadSceneName, loadMode) : Scenes::Load(loadSceneIndex, loadMode);
    if (!load) co_return;
    while (!load->isDone || Time::RealElapsed() - startTime < loadTime) co_await NextFrame();
    Scenes::SetActive(byName ? Scenes::ByName(loadSceneName) : Scenes::ByBuildIndex(loadSceneIndex));
  }
};

}  // namespace ks::flow
