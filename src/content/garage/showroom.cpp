/*
 * Sets up the scene in which the bike is shown: room, ground, light, cameras and the garage's
 * manager. Changes arrive through GarageStateManager::OnStateChanged, which has two listeners
 * here: the free camera, which turns for the riders' pages, and the manager, which redresses and
 * then takes the new state. The one real camera is served by virtual views, a free one and a
 * close-up for each entry of a table.
 */
#include "content/effects/particles.h"
#include "content/garage/garage_content.h"
#include "content/garage/garage_parts.h"
#include "engine/animation/camera_brain.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "garage/showroom/garage_camera_controller.h"
#include "garage/showroom/garage_manager.h"

namespace ks::content {
namespace {

constexpr Lens kLens{.fieldOfView = 36.f, .nearClip = 0.1f};

// `state` serves as the key of the view in the StateDrivenCamera and as the name of its node, so
// its spelling matters and is no mere label. `from` is where the view stands and `at` the point it
// looks at.
struct CloseUp {
  const char* state;
  Vec3 from;
  Vec3 at;
};

/// The bike faces +z.
constexpr CloseUp kCloseUps[] = {
    {"BodyColor", {3.8f, 1.6f, 2.9f}, {0.f, 0.82f, 0.f}},
    {"BodyDecal", {4.4f, 1.7f, 1.3f}, {0.f, 0.74f, 0.05f}},
    {"LazangColor", {3.5f, 0.6f, 3.3f}, {0.f, 0.76f, 0.25f}},
    {"TireTexture", {2.8f, 0.55f, -3.85f}, {0.f, 0.76f, -0.25f}},
    {"UnderglowColor", {4.7f, 2.f, -0.6f}, {0.f, 0.72f, 0.f}},
    {"SmokeColor", {4.6f, 1.3f, -2.f}, {0.f, 0.8f, -0.4f}},
};

void AddLighting(Node& root) {
  const Rgba dark = Rgba::Hex(0x1a2038);
  root.AddChild("Lighting")
      .Add<Environment>(Atmosphere{.sunElevation = 58.f,
                                   .sunHeading = 70.f,
                                   .sunColor = Rgba::Hex(0xfff3e2),
                                   .sunStrength = 1.05f,
                                   .shadowStrength = 0.85f,
                                   .ambientSky = Rgba::Hex(0xa8b2d4),
                                   .ambientGround = Rgba::Hex(0x6d7290),
                                   .zenith = dark,
                                   .horizon = Rgba::Hex(0x3c4a7c),
                                   .sunGlow = Rgba::Hex(0x56649a),
                                   .studioLights = 1.f});
  // Both rim lights stand at negative x while the close-ups look from positive x, so they catch
  // the bike's edges from the far side.
  root.AddChild("CoolRim", {{-1.6f, 1.9f, -1.8f}}).Add<Light>(theme::kNitro, 1.1f, 4.5f);
  root.AddChild("WarmRim", {{-1.2f, 1.4f, 2.2f}}).Add<Light>(theme::kAccent, 0.9f, 4.f);
}

constexpr float kShowroomHeading = -118.f;  // The bike's right flank, a little ahead of it.
constexpr float kRacerHeading = -146.f;     // Ahead of the right shoulder: the rider's visor and chest.
constexpr float kTurnTime = 0.7f;           // Seconds; as long as a blend between two views.

bool IsRacerPage(garage::GarageState state) {
  return state == garage::GarageState::CustomCharacter || state == garage::GarageState::CustomFriendCharacter;
}

/// While riders are chosen, the free view swings round to see them from the front, and back again after.
void FaceRidersOnTheirPages(FreeLookCamera& camera) {
  garage::GarageStateManager::OnStateChanged->Add(
      &camera, [&camera](garage::GarageState current, garage::GarageState last) {
        const bool toRacer = IsRacerPage(current);
        // Going from Free to CustomCharacter turns the view to -146, and going straight back to
        // Free turns it to -118. A change between the two rider pages returns here, as the view
        // already faces the right way.
        if (toRacer == IsRacerPage(last) || (!toRacer && current != garage::GarageState::Free)) return;
        // A turn still under way is stopped first, or two tweens would write the same axis. The
        // new one sets out from the heading reached by then, so a quick change of mind causes no
        // jump.
        Tween::CancelTarget(camera.GetNode());
        Tween::Value(camera.xAxis.value, toRacer ? kRacerHeading : kShowroomHeading, kTurnTime,
                     [view = Ref(camera)](float heading) { view->xAxis.value = heading; })
            .Ease(Ease::InOutCubic)
            .Target(camera.GetNode());
      });
}

FreeLookCamera& AddFreeLook(Node& views, Node& focus) {
  auto& camera = views.AddChild("FreeLook").Add<FreeLookCamera>();
  camera.follow = camera.lookAt = focus;
  camera.lens = kLens;
  camera.heading = FreeLookCamera::Heading::WorldForward;
  // The three pairs hold a height relative to the focus and a distance from it. With the focus at
  // 0.82 the view sinks to 0.37 and rises to 3.42, below the ceiling at 4.6, and a distance of 4.8
  // keeps it well inside the walls at 7.5.
  camera.bottom = {-0.45f, 4.8f};
  camera.middle = {0.55f, 4.8f};
  camera.top = {2.6f, 4.2f};
  camera.xAxis.value = kShowroomHeading;
  camera.xAxis.speed = 125.f;
  camera.yAxis.speed = -1.f;
  FaceRidersOnTheirPages(camera);
  return camera;
}

void AddCameras(Node& root) {
  Node& eye = root.AddChild("Camera");
  Camera& camera = eye.Add<Camera>();
  camera.farClipPlane = 40.f;
  camera.shadowDistance = 7.f;
  camera.lensShift = {0.02f, 0.1f};  // Into the space that the panels and the list leave.
  eye.Add<CameraBrain>();

  Node& views = root.AddChild("Views");
  auto& driven = views.Add<StateDrivenCamera>();
  // The same 0.7 seconds as kTurnTime, written out a second time; change both together.
  driven.blend.time = 0.7f;
  driven.views.push_back({"FreeLook", AddFreeLook(views, root.AddChild("Focus", {kUp * 0.82f}))});
  for (const CloseUp& closeUp : kCloseUps) {
    auto& view = views.AddChild(closeUp.state, {closeUp.from}).Add<VirtualCamera>();
    view.lookAt = root.AddChild("Aim", {closeUp.at});
    view.lens = kLens;
    driven.views.push_back({closeUp.state, view});
  }
  views.Add<garage::GarageCameraController>().drivenCamera = driven;
}

ParticleSystem& AddSparkle(Node& root, std::string name, Rgba color) {
  ParticleSystem& sparkle = particles::Sparkle(root.AddChild(std::move(name), {kUp * 0.6f}), color);
  // Otherwise the sparkle would go off as soon as the showroom appears, with no change or upgrade
  // to mark.
  sparkle.main.playOnEnable = false;
  return sparkle;
}

}  // namespace

void BuildShowroom(Node& root) {
  root.Add<garage::GarageStateManager>();
  garage_parts::BuildRoom(root);
  // A box 1 high whose centre lies at -0.5 has its top at 0, level with the turntable and not with
  // the drawn floor, which is 0.1 lower.
  root.AddChild("Ground").Add<BoxCollider>(Vec3(16.f, 1.f, 16.f), kUp * -0.5f);
  AddLighting(root);
  AddCameras(root);

  auto& manager = root.Add<garage::GarageManager>();
  manager.vehicleSpot = root.AddChild("VehicleSpot");
  manager.fxOnChanged = AddSparkle(root, "NewBike", theme::kNitro);
  manager.fxOnUpgrade = AddSparkle(root, "Upgrade", theme::kGold);
  garage::GarageStateManager::OnStateChanged->Add(&manager,
                                                  [&manager](garage::GarageState state, garage::GarageState) {
                                                    manager.Redress();
                                                    manager.StateChanged(state);
                                                  });
}

}  // namespace ks::content
