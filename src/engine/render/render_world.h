#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace ks::inline engine {

class Camera;
class Environment;
class Light;
class Renderer;

/// Everything enabled in the running engine that bears on the picture. Components enter when they are enabled
/// and leave when they are disabled, which always comes before they are destroyed.
class RenderWorld : public System {
 public:
  std::vector<Camera*> cameras;  ///< These three in order of enabling.
  std::vector<Light*> lights;
  std::vector<Environment*> environments;
  int screenCovers = 0;  ///< How many `ScreenCover`s are enabled.

  static RenderWorld& Get() { return UseSystem<RenderWorld>(); }

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  std::span<Renderer* const> Renderers() const { return renderers_; }

  /// As the main camera stood when the last frame was ready to draw.
  bool IsInView(const Renderer& renderer) const;
  void Watch(Renderer& renderer);
  /// Changes whenever static scenery comes or goes. Never the same in two engines.
  uint32_t SceneryVersion() const { return sceneryVersion_; }

 private:
  /// Tells watched renderers that came into view or left it.
  void OnPhase(Phase phase) override;

  uint32_t sceneryVersion_ = 0;
  std::vector<Renderer*> renderers_;
  std::vector<Ref<Renderer>> watched_;
  std::optional<View> view_;
};

}  // namespace ks::inline engine
