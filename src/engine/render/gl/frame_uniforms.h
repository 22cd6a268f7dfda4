#pragma once

#include "engine/render/environment.h"
#include "engine/render/view.h"

namespace ks::inline engine {
namespace gl {

/// Where the two shadow maps lie, in the world and in their atlas.
struct ShadowUniforms {
  Mat4 nearShadow;
  Mat4 farShadow;
  Vec4 nearTile;
  Vec4 farTile;
  Vec4 bias;
};

/// What all shaders of a pass share. Mirrors the block in assets/shaders/common.glsl.
struct FrameUniforms {
  Mat4 viewProjection;
  Mat4 skyRays;
  ShadowUniforms shadows;
  Vec4 eye;
  Vec4 toSun;
  Vec4 sunColor;
  Vec4 ambientSky;
  Vec4 ambientGround;
  Vec4 zenith;
  Vec4 horizon;
  Vec4 sunGlow;
  Vec4 cloudLight;
  Vec4 cloudShade;
  Vec4 haze;

  void SetAtmosphere(const Atmosphere& air, bool hazy);
};

/// The light that a display colour stands for, by the shaders' gamma of 2.
inline Vec3 Linear(Rgba color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

}  // namespace gl
}  // namespace ks::inline engine
