#include "bake/thumbnails/swatches.h"

#include "content/bikes/bike_model.h"
#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "content/modelling/shapes.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ks::bake {
namespace {

using content::Shape;
namespace shapes = content::shapes;
namespace palette = content::palette;

constexpr float kBallRadius = 0.36f;
constexpr int kBallSides = 40;
constexpr float kTubeRadius = 0.04f;
// Lower than under a bike, where it hangs 0.24 m up: seen from above, so high a tube would stand clear of its
// own light, and the picture is of the light.
constexpr float kTubeHeight = kTubeRadius + 0.01f;

/// Lays the decal's side view over the ball as it lies over a tank: a decal is drawn for a bike 2 m long
/// whose bodywork tops out 1.2 m up, and the ball shows the 1.2 m of it about the tank.
void MapDecal(Shape& ball) {
  constexpr float kTankHeight = 0.85f;
  constexpr float kShown = 1.2f;  // Metres of bodywork across the ball.
  constexpr float kScale = 2.f * kBallRadius / kShown;
  const Vec3 centre = kSwatchSubject;
  ball.ProjectUv(centre + Vec3(0.f, (1.2f - kTankHeight) * kScale, -1.f * kScale), {0.f, 0.f, 2.f * kScale},
                 {0.f, -1.5f * kScale, 0.f});
}

}  // namespace

void AddPaintSwatch(Node& root, Rgba color, TexturePtr decal) {
  Shape ball = shapes::Sphere(kBallRadius, kBallSides).Move(kSwatchSubject);
  MapDecal(ball);
  ball.Paint(palette::kWhite, {.gloss = 1.f, .metal = 1.f});
  const MaterialPtr paint = content::BikePaint();
  paint->color = color;
  paint->decal = std::move(decal);
  root.Add<MeshRenderer>(ball.BuildMesh(), paint);
}

void AddGlowSwatch(Node& root, Rgba color) {
  root.AddChild("Lamp", {{0.f, kTubeHeight, 0.f}}).Add<Light>(color, 2.5f, 1.4f);
  Shape pool = shapes::Lathe({{1.f, 0.f}, {0.55f, 0.001f}, {0.f, 0.002f}}, 32);
  // Hottest right under the tube, and gone by the rim.
  pool.Paint([color](Vec3 at) {
        const float out = Length(at);
        if (out > 0.9f) return color.WithAlpha(0.f);
        return out < 0.1f ? Lerp(color, palette::kWhite, 0.45f).WithAlpha(color.a)
                          : color.WithAlpha(color.a * 0.9f);
      })
      .Scale({0.45f, 1.f, 0.66f});
  root.Add<MeshRenderer>(
      pool.BuildMesh(),
      Material::Create({.shading = Shading::Unlit, .blend = Blend::Transparent, .doubleSided = true}));
  Shape tube = shapes::Rod({0.f, kTubeHeight, -0.42f}, {0.f, kTubeHeight, 0.42f}, kTubeRadius, 12);
  tube.Paint(Lerp(color, palette::kWhite, 0.35f), content::finishes::kLamp);
  root.AddChild("Tube").Add<MeshRenderer>(tube.BuildMesh(), content::materials::Shiny());
}

void ExpectNoBike(const Node& set, std::string_view picture) {
  for (const Ref<MeshRenderer>& part : set.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
    const std::string_view bike = part->mesh ? content::BikeOfModel(*part->mesh) : std::string_view();
    if (!bike.empty())
      throw std::runtime_error(fmt::format("{} shows the bike {}, not a swatch", picture, bike));
  }
}

}  // namespace ks::bake
