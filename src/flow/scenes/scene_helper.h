#pragma once

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace ks::flow {

/// Swaps the one scene that is loaded beside the main scene. Start one change at a time.
class SceneHelper : public Component {
 public:
  using ResultCallback = std::function<void(bool success)>;

  /// The first to wake; it stays for the whole launch.
  static inline Global<Ref<SceneHelper>> instance;
  /// After a change that succeeded.
  static inline Global<Signal<>> OnLoadSceneCompleted;

  /// False from the moment a scene comes or goes until a frame after the latest has loaded.
  static bool IsLoaded() { return *isLoaded_; }

  // These two run on the instance, and do nothing without one.
  static void LoadScene(std::string sceneName, ResultCallback callback = {});
  static void Unload(int index);

  /// Unloads the second loaded scene, loads this one in its place and makes it active.
  static Routine DOLoadScene(std::string sceneName, ResultCallback callback = {});
  /// `index` is a position among the loaded scenes. The first scene becomes active.
  static Routine DOUnload(int index);

 private:
  void OnWake() override;
  void OnSceneLoaded(Scene scene, LoadSceneMode mode);
  void OnSceneUnloaded(Scene scene);
  Routine Settle();

  static Routine Swap(std::string sceneName, bool& success);
  static Routine Activate(Scene scene, bool& success);

  static inline Global<bool> isLoaded_;
};

}  // namespace ks::flow
