#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/scenes.h"

namespace ks::inline engine {

/// Internal: the loaded scenes, and the loads and unloads that wait their turn. A hidden node holds the
/// top nodes of each scene.
class SceneList {
 public:
  struct Loaded {
    Scene scene;
    std::unique_ptr<Node> holder;
  };

  static SceneList& Get();

  /// While no scene is loaded, the lasting one.
  Node& ActiveHolder();
  Node& LastingHolder() { return *lasting_; }

  SceneOperationRef QueueLoad(const SceneDefinition& definition, LoadSceneMode mode);
  SceneOperationRef QueueUnload(const Scene& scene);
  /// Does one frame's share of the oldest operation.
  void Advance();
  void DestroyEverything();

  std::vector<SceneDefinition> definitions;
  std::vector<Loaded> loaded;
  Ref<Node> active;
  Signal<Scene, LoadSceneMode> onLoaded;
  Signal<Scene> onUnloaded;

 private:
  struct Job {
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    Loaded target;  ///< Without a holder for an unload.
    std::vector<SceneDefinition::Stage> stages;
    size_t stagesDone = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
  };

  static std::unique_ptr<Node> MakeHolder(bool building);
  void FinishLoad(Job job);
  void Unload(std::string name);

  std::unique_ptr<Node> lasting_ = MakeHolder(false);
  std::deque<Job> jobs_;
};

}  // namespace ks::inline engine
