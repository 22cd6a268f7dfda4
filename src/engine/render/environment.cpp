/*
 * Keeps enabled environments in a list on RenderWorld and answers with the atmosphere of the
 * newest, so disabling that one brings back the one enabled before it.
 */
#include "engine/render/environment.h"

#include "engine/render/render_world.h"

namespace ks::inline engine {

Vec3 Atmosphere::DirectionToSun() const { return Euler(-sunElevation, sunHeading, 0.f) * kForward; }

const Atmosphere& Environment::Current() {
  static const Atmosphere noon;
  const auto& enabled = RenderWorld::Get().environments;
  return enabled.empty() ? noon : enabled.back()->atmosphere;
}

void Environment::OnEnable() { RenderWorld::Get().environments.push_back(this); }
void Environment::OnDisable() { std::erase(RenderWorld::Get().environments, this); }

}  // namespace ks::inline engine
