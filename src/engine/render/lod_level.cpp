/*
 * Ties the renderers below a node to a band of camera distances.
 */
#include "engine/render/lod_level.h"

#include "engine/render/view.h"

namespace ks::inline engine {

bool LodLevel::Covers(const View& view) const {
  const float distance = Distance(view.eye, GetNode().Position()) * view.distanceScale;
  // Half open, so at exactly 40 a band ending there hands over to one starting there.
  return distance >= from && distance < until;
}

void LodLevel::OnEnable() {
  for (const Ref<Renderer>& renderer : GetNode().GetAllInChildren<Renderer>(Search::IncludeInactive))
    renderer->lod_ = this;
}

}  // namespace ks::inline engine
