/*
 * Keeps the list of renderers, versions the static shadow casters among them, and tells watched
 * renderers whether the main camera sees them. The view is renewed in the effects phase, and
 * `IsInView` answers from it until the next one.
 */
#include "engine/render/render_world.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {
namespace {

// Shared by all worlds, so two of them do not arrive at the same version for different scenery.
uint32_t lastSceneryVersion = 0;

}  // namespace

void RenderWorld::Add(Renderer& renderer) {
  renderer.worldIndex_ = static_cast<int>(renderers_.size());
  renderers_.push_back(&renderer);
  if (renderer.isStatic && renderer.castShadows) sceneryVersion_ = ++lastSceneryVersion;
}

// The last renderer fills the gap, which avoids shifting the list but changes its order. The
// renderer must be in the list; its own index is reset last, as it may itself be the last one.
void RenderWorld::Remove(Renderer& renderer) {
  renderers_.back()->worldIndex_ = renderer.worldIndex_;
  renderers_[renderer.worldIndex_] = renderers_.back();
  renderers_.pop_back();
  renderer.worldIndex_ = -1;
  if (renderer.isStatic && renderer.castShadows) sceneryVersion_ = ++lastSceneryVersion;
}

bool RenderWorld::IsInView(const Renderer& renderer) const {
  return renderer.worldIndex_ >= 0 && view_ && renderer.IsSeenFrom(*view_, renderer.WorldBounds());
}

void RenderWorld::Watch(Renderer& renderer) { watched_.emplace_back(renderer); }

void RenderWorld::OnPhase(Phase phase) {
  if (phase != Phase::Effects) return;
  const Ref<Camera> camera = Camera::Main();
  view_ = camera ? std::optional(camera->MakeView()) : std::nullopt;

  // Goes by index because a notice may call `Watch` and make the vector reallocate.
  for (size_t i = 0; i < watched_.size(); ++i) {
    if (Renderer* renderer = watched_[i].Get()) {
      Guarded("a visibility notice", [&] { renderer->AnnounceVisibility(IsInView(*renderer)); });
    }
  }
  std::erase(watched_, nullptr);
}

}  // namespace ks::inline engine
