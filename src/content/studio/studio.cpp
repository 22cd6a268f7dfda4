/*
 * Builds a lit scene with a steel floor, a camera and one show bike for each id that BikeIds
 * gives, packed as the single stage of the definition that StudioScene returns.
 */
#include "content/studio/studio.h"

#include "content/bikes/show_bike.h"
#include "content/modelling/shapes.h"
#include "content/sky/sky.h"
#include "engine/render/camera.h"

namespace ks::content {
namespace {

void BuildStudio(Node& scene) {
  Atmosphere light = AfternoonAtmosphere();
  light.sunHeading = 75.f;
  light.sunElevation = 40.f;
  scene.AddChild("Sky").Add<Environment>(light);
  const Shape floor = shapes::Floor(outlines::Rectangle(Vec2(400.f))).Paint(palette::kSteel);
  scene.AddChild("Floor").Add<MeshRenderer>(floor.BuildMesh(), materials::Matt()).castShadows = false;
  scene.AddChild("Camera", {{3.f, 1.2f, 0.f}, Euler(10.f, -90.f, 0.f)}).Add<Camera>();

  // Starts at zero and moves on after each bike, so the third stands at z 20.
  Vec3 place;
  for (const std::string_view id : BikeIds()) {
    AddShowBike(id, scene.AddChild(std::string(id), {place}));
    place.z += 10.f;
  }
}

}  // namespace

SceneDefinition StudioScene() { return {.name = "studio", .stages = {BuildStudio}}; }

}  // namespace ks::content
