#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace ks::inline engine {

/// How a scene is made. Each stage adds children to the node that it is given, and they become the
/// scene's top nodes. A load runs one stage a frame; nothing wakes until the last has run.
struct SceneDefinition {
  using Stage = std::function<void(Node& scene)>;

  int buildIndex = -1;  ///< Negative for a development scene, which is loaded by name only.
  std::string name;
  std::vector<Stage> stages;
};

/// Names a scene, loaded or not.
struct Scene {
  int buildIndex = -1;
  std::string name;

  /// False for the answer to a look-up that found nothing.
  explicit operator bool() const { return !name.empty(); }
  bool IsLoaded() const;
};

enum class LoadSceneMode { Single, Additive };

/// A load or unload under way. Operations run one after another, in the order they were asked for.
struct SceneOperation {
  float progress = 0.f;
  bool isDone = false;
};
using SceneOperationRef = std::shared_ptr<const SceneOperation>;

class Scenes {
 public:
  static void Register(SceneDefinition definition);
  static std::vector<std::string> RegisteredNames();

  /// Null, with a logged error, for a scene that is not registered.
  static SceneOperationRef Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static SceneOperationRef Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads within the call. For launching and for tests, not from inside a frame.
  static bool LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Null for a scene that is not loaded, or is the only one.
  static SceneOperationRef Unload(const Scene& scene);

  /// The loaded scenes, in the order of their loading.
  static int Count();
  static Scene At(int position);
  static Scene ByName(std::string_view name);
  static Scene ByBuildIndex(int buildIndex);

  /// Where new top nodes go.
  static Scene Active();
  /// Throws for a scene that is not loaded.
  static void SetActive(const Scene& scene);

  /// After the scene's objects have woken, and before they start.
  static Signal<Scene, LoadSceneMode>& OnLoaded();
  static Signal<Scene>& OnUnloaded();

  /// Calls `visitor` for every node: the loaded scenes in order, then what outlives them. False stops it.
  static void Visit(Search search, const std::function<bool(Node&)>& visitor);
  static Ref<Node> FindNode(std::string_view name, Search search = Search::ActiveOnly);
  template <class T>
  static Ref<T> Find(Search search = Search::ActiveOnly) {
    Ref<T> found;
    Visit(search, [&found](Node& node) { return !(found = node.Get<T>()); });
    return found;
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    Visit(search, [&found](Node& node) {
      for (const Ref<T>& match : node.GetAll<T>()) found.push_back(match);
      return true;
    });
    return found;
  }
  static int NodeCount();
};

}  // namespace ks::inline engine
