/*
 * Counts the enabled covers in the `RenderWorld`, so that overlapping ones uncover the world only
 * with the last.
 */
#include "engine/render/screen_cover.h"

#include "engine/render/render_world.h"

namespace ks::inline engine {

bool ScreenCover::AnyEnabled() { return RenderWorld::Get().screenCovers > 0; }

void ScreenCover::OnEnable() { ++RenderWorld::Get().screenCovers; }
void ScreenCover::OnDisable() { --RenderWorld::Get().screenCovers; }

}  // namespace ks::inline engine
