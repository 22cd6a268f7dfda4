/*
 * Builds the title scene from generated shapes: a quay in the foreground, a skyline far behind it,
 * and a leaning bike between the camera and the railing. The camera looks along +z, so the quay's
 * edge, the railing and the towers are placed at growing z. Quay and skyline are each merged into
 * one mesh with painted colours, and so need one renderer apiece.
 */
#include "content/bikes/show_bike.h"
#include "content/modelling/shapes.h"
#include "content/props/clutter.h"
#include "content/sky/sky.h"
#include "content/title/title.h"
#include "engine/render/camera.h"

namespace ks::content {
namespace {

constexpr float kQuayEdge = 7.f;
constexpr float kLean = 11.f;

Shape Quay() {
  Shape quay = shapes::Block({-60.f, -3.f, -20.f}, {60.f, 0.f, kQuayEdge}).Paint(palette::kAsphalt);
  quay += shapes::Block({-60.f, 0.f, kQuayEdge - 2.f}, {60.f, 0.12f, kQuayEdge}).Paint(palette::kConcrete);
  // Dashes 3 long at every 6, the last from 38 to 41. They stand 0.004 above the ground, as does
  // the yellow line, so that the surfaces do not flicker through each other.
  quay += shapes::Block({-40.f, 0.f, 1.9f}, {-37.f, 0.004f, 2.1f})
              .Repeat(14, kRight * 6.f)
              .Paint(palette::kWhite);
  quay += shapes::Block({-60.f, 0.f, 4.5f}, {60.f, 0.004f, 4.65f}).Paint(palette::kYellow);

  const float rail = kQuayEdge - 0.3f;
  // Posts at every 2 from -30 to 30, which is the span of the two bars that follow.
  Shape railing =
      shapes::Block({-30.f, 0.f, rail - 0.04f}, {-29.92f, 1.1f, rail + 0.04f}).Repeat(31, kRight * 2.f);
  railing += shapes::Block({-30.f, 0.56f, rail - 0.025f}, {30.f, 0.61f, rail + 0.025f}).Repeat(2, kUp * 0.5f);
  return quay + railing.Paint(palette::kWhite);
}

/// Downtown, across the bay.
Shape Skyline() {
  static constexpr Rgba kColors[] = {palette::kNavy, palette::kTeal, palette::kSteel, palette::kConcrete,
                                     palette::kBlue};
  // The fixed seed keeps the skyline the same from run to run. Adding or removing a draw changes
  // every tower after it.
  RandomStream random(7);
  Shape skyline = shapes::Block({-520.f, -3.f, 560.f}, {520.f, 1.f, 760.f}).Paint(palette::kConcrete);
  for (float x = -480.f; x < 480.f; x += random.Range(14.f, 30.f)) {
    // A bell curve raises the centre: up to 40 + 130 = 170 at x = 0, while at x = -480 its share
    // is almost nothing and towers stay at 14 to 40.
    const float height = random.Range(14.f, 40.f) + random.Range(20.f, 130.f) * std::exp(-x * x / 30000.f);
    const Vec3 foot(x, 0.f, random.Range(580.f, 720.f));
    const Vec3 size(random.Range(18.f, 32.f), height, 26.f);
    Shape tower = shapes::Block(foot, foot + size);
    tower += shapes::Block(foot + size * Vec3(0.2f, 1.f, 0.2f), foot + size * Vec3(0.8f, 1.1f, 0.8f));
    skyline += tower.Paint(random.Pick(kColors));
    // Window bands, 0.5 proud of the side that faces the camera. A height of 30 gives 5 of them,
    // the last ending at 25.6, below the roof.
    skyline += shapes::Block(foot + Vec3(1.5f, 4.f, -0.5f), foot + Vec3(size.x - 1.5f, 5.6f, 0.f))
                   .Repeat(TruncateToInt((height - 3.f) / 5.f), kUp * 5.f)
                   .Paint(palette::kWhite);
  }
  return skyline;
}

}  // namespace

void BuildTitleArt(Node& root) {
  Atmosphere light = AfternoonAtmosphere();
  light.sunHeading = 235.f;
  root.AddChild("Sky").Add<Environment>(light);
  BuildSea(root.AddChild("Sea", {.position = {0.f, -2.f, 0.f}}));
  root.AddChild("Quay").Add<MeshRenderer>(Quay().BuildMesh(), materials::Ground());
  // The towers begin some 580 away and the camera draws shadows to 14, so theirs would cost time
  // and never show.
  root.AddChild("Skyline").Add<MeshRenderer>(Skyline().BuildMesh(), materials::Matt()).castShadows = false;

  Node& bike = root.AddChild("Bike", {.rotation = Euler(0.f, 132.f, 0.f)});
  // The lean is on the child, so the stand below, which belongs to the parent, keeps its own
  // angle.
  AddShowBike(BikeIds().back(), bike.AddChild("Model", {.rotation = Euler(0.f, 0.f, kLean)}));
  const Shape stand = shapes::Block({-0.015f, 0.f, -0.015f}, {0.015f, 0.36f, 0.015f})
                          .Rotate(Vec3(0.f, 0.f, -28.f))
                          .Move({-0.34f, 0.f, -0.1f});
  bike.Add<MeshRenderer>(Shape(stand).Paint(palette::kCharcoal).BuildMesh(), materials::Matt());

  Camera& camera = root.AddChild("TitleCamera", {{0.42f, 0.9f, -4.6f}, Euler(2.f, 0.f, 0.f)}).Add<Camera>();
  camera.fieldOfView = 38.f;
  camera.shadowDistance = 14.f;
}

}  // namespace ks::content
