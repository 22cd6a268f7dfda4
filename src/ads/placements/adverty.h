#pragma once

#include "engine/engine.h"
#include "foundation/enums.h"

namespace ks::inline engine {
class Camera;
}

namespace ks::ads {

/// A billboard for ads inside the world. No network serves those, so it removes itself.
class AdvertyGO : public Component {
 public:
  bool destroyIfDontUse = true;

 private:
  void OnEnable() override { GetNode().Destroy(); }
};

/// Where a network for ads inside the world would be started. It serves none.
class AdvertyHelper : public Component {
 public:
  static constexpr std::string_view TAG = "[ADVERTY] ";
  static inline Global<Ref<AdvertyHelper>> instance;
  static inline Global<bool> IsInit;
  static inline Global<std::string> apiKey{"YOUR_KEY"};
  static inline Global<Ref<Camera>> gameCamera;

  std::string androidKey;
  std::string iphoneKey;

  /// With an instance, waits for the game data.
  static Routine DOInit();
  static void UpdateCamera(Ref<Camera>) {}
  static void OnGameStateChanged(foundation::GameState /*current*/, foundation::GameState /*last*/) {}

 private:
  void OnWake() override;
};

}  // namespace ks::ads
