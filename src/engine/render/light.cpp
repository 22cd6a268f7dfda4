/*
 * Keeps a light in the render world's list only while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace ks::inline engine {

void Light::OnEnable() { RenderWorld::Get().lights.push_back(this); }
void Light::OnDisable() { std::erase(RenderWorld::Get().lights, this); }

}  // namespace ks::inline engine
