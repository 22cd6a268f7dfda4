/*
 * Packs an atmosphere into four-float slots, with colours made linear and single settings in spare
 * fourth places.
 */
#include "engine/render/gl/frame_uniforms.h"

namespace ks::inline engine {

void gl::FrameUniforms::SetAtmosphere(const Atmosphere& air, bool hazy) {
  toSun = {air.DirectionToSun(), 0.f};
  sunColor = {Linear(air.sunColor) * air.sunStrength, air.shadowStrength};
  ambientSky = {Linear(air.ambientSky), air.exposure};
  ambientGround = {Linear(air.ambientGround), 0.f};
  zenith = {Linear(air.zenith), air.studioLights};
  horizon = {Linear(air.horizon), 0.f};
  sunGlow = {Linear(air.sunGlow), 0.f};
  cloudLight = {Linear(air.cloudLight), air.cloudCover};
  cloudShade = {Linear(air.cloudShade), 0.f};
  // From 80 to 2400 the slope is 1 / 2320. The minimum span of 1 prevents division by zero.
  haze = {air.hazeStart, hazy ? 1.f / std::max(air.hazeEnd - air.hazeStart, 1.f) : 0.f, 0.f, 0.f};
}

}  // namespace ks::inline engine
