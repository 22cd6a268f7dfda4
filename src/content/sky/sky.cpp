/*
 * Sets up the backdrop of the world: a fixed set of light, sky and haze values given to the
 * environment, and one flat sheet of water for the sea.
 */
#include "content/sky/sky.h"

#include "content/modelling/shapes.h"
#include "engine/render/mesh_renderer.h"

namespace ks::content {

Atmosphere AfternoonAtmosphere() {
  return {.sunElevation = 32.f,
          .sunHeading = 212.f,
          .sunColor = Rgba::Hex(0xffdfb2),
          .sunStrength = 1.15f,
          .shadowStrength = 0.84f,
          .ambientSky = Rgba::Hex(0xa6b6da),
          .ambientGround = Rgba::Hex(0xa08e84),
          .zenith = Rgba::Hex(0x3f80d8),
          .horizon = Rgba::Hex(0xd3e0ea),
          .sunGlow = Rgba::Hex(0xffd49c),
          .cloudCover = 0.43f,
          .cloudLight = Rgba::Hex(0xffeed6),
          .cloudShade = Rgba::Hex(0xb4bad6),
          .hazeStart = 90.f,
          .hazeEnd = 2400.f};
}

void BuildSky(Node& root) { root.Add<Environment>(AfternoonAtmosphere()); }

void BuildSea(Node& root) {
  // Half the side of the sheet, which is thus 10000 units across. That is well past the 2400 where
  // the haze ends, so the water's edge is lost in it; keep this reach the greater if the haze is
  // moved out.
  constexpr float kReach = 5000.f;
  const Shape water =
      shapes::Floor(outlines::Rectangle(Vec2(2.f * kReach))).Paint(palette::kSea, {.gloss = 1.f});
  MeshRenderer& renderer = root.Add<MeshRenderer>(
      water.BuildMesh(), Material::Create({.name = "Sea", .shading = Shading::Water, .gloss = 0.85f}));
  renderer.castShadows = renderer.receiveShadows = false;
}

}  // namespace ks::content
