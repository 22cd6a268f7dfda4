/*
 * Assembles the rideable bikes and registers one template for each id. BuildBike first makes the
 * controller with its chassis nodes, body and handling, then hangs sounds, camera, model, seats,
 * crash handling and fittings on them. The controller's bikeReferences is the shared hub: early
 * steps fill it in and later ones read from it, so the order of calls matters. The wreck is a
 * separate template that borrows the live bike's materials.
 */
#include "content/bikes/riding_bike.h"

#include "bike/connector/connecter_companions.h"
#include "bike/controller/wall_glance.h"
#include "content/bikes/bike_fittings.h"
#include "content/bikes/camera_rig.h"
#include "content/bikes/handling.h"
#include "content/bikes/tyre_traces.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "foundation/layers.h"

namespace ks::content {
namespace {

using bike::BikeController;
using bike::BikeReferences;
namespace layers = foundation::layers;

constexpr float kMass = 200.f;
constexpr float kWreckMass = 160.f;
constexpr float kAxleHeight = 0.32f;
constexpr float kAxleReach = 0.7f;
// The wheel hangs 0.075 below its loaded height. Sliding that far down a fork raked by 24 degrees
// also carries it 0.075 * tan(24°) = 0.033 forward, hence 0.733 below. A different rake calls for
// a different reach.
constexpr float kHangingAxleHeight = 0.245f;  // With the springs fully out.
constexpr float kHangingFrontReach = 0.733f;

// Nests the nodes so that each motion has a level of its own: rotator, then lean, then the body
// that carries both wheels. The wheelie pivot sits at the rear axle and the stoppie pivot at the
// front one, beside the body and not inside it, so tilting the body leaves them where they are.
BikeReferences AddChassis(Node& root, float rake) {
  BikeReferences nodes;
  nodes.Rotator = root.AddChild("Rotator");
  nodes.LeanTransform = nodes.Rotator->AddChild("LeanTransform");
  nodes.WheeliePivot = nodes.LeanTransform->AddChild("WheeliePivot", {{0.f, kAxleHeight, -kAxleReach}});
  nodes.StoppiePivot = nodes.LeanTransform->AddChild("StoppiePivot", {{0.f, kAxleHeight, kAxleReach}});
  Node& body = nodes.LeanTransform->AddChild("WheelieTransform");
  nodes.WheelieTransform = body;

  // The rake is on this node, so BikeSteering below it can turn about its own upright axis and
  // still follow the slanted fork.
  Node& fork = body.AddChild("Fork", {{0.f, kHangingAxleHeight, kHangingFrontReach}, Euler(-rake, 0.f, 0.f)});
  nodes.BikeSteering = fork.AddChild("BikeSteering");
  nodes.FrontWheelParent = nodes.BikeSteering->AddChild("FrontWheelParent");
  nodes.FrontWheel = nodes.FrontWheelParent->AddChild("FrontWheel");
  nodes.RearWheelParent = body.AddChild("RearWheelParent", {{0.f, kHangingAxleHeight, -kAxleReach}});
  nodes.RearWheel = nodes.RearWheelParent->AddChild("RearWheel");
  return nodes;
}

/// The collider rides high, nose up and without friction, so that only the wheels' rays meet kerbs and ramps.
void AddBody(Node& root, BikeReferences& nodes) {
  nodes.BikeRb = root.Add<Rigidbody>(kMass);
  // Contacts cannot tip the root over. Turning and leaning belong to the nodes beneath it.
  nodes.BikeRb->freezeRotation = kAllAxes;
  nodes.BikeRb->interpolate = true;

  Node& hull = nodes.Rotator->AddChild("Collider", {{0.f, 0.82f, 0.f}, Euler(-5.f, 0.f, 0.f)});
  // Copies the root's tag, so the root has to be tagged before this runs, as BuildBike does in its
  // first line.
  hull.SetTag(root.Tag());
  // With its centre at 0.82 and a radius of 0.33, the capsule leaves about 0.49 free under its
  // middle.
  nodes.collider = hull.Add<CapsuleCollider>(0.33f, 1.9f, kForward);
  nodes.collider->friction = 0.f;
}

std::string_view EngineOf(BikeFamily family) {
  switch (family) {
    case BikeFamily::Supermoto: return sounds::kEngineSupermoto;
    case BikeFamily::Cruiser: return sounds::kEngineCruiser;
    case BikeFamily::Superbike: return sounds::kEngineSuperbike;
    // Naked leaves the switch for the return below, which also catches a value outside the enum.
    // With no default label, a compiler can still warn about a family that was forgotten here.
    case BikeFamily::Naked: break;
  }
  return sounds::kEngineNaked;
}

/// At full volume as far out as the bike's own cameras; a rival's fades with distance.
AudioSource& AddSound(Node& node, std::string_view clip, bool loop = false) {
  AudioSource& source = node.Add<AudioSource>(Resources::Load<AudioClip>(clip));
  // Loops start by themselves as soon as their node is enabled, while one-shot sounds wait until
  // they are played.
  source.loop = source.playOnEnable = loop;
  source.spatialBlend = 1.f;
  source.minDistance = 7.f;
  source.maxDistance = 90.f;
  return source;
}

/// All but the crash sit under the rotator, and so fall silent with it when the bike is wrecked.
void AddSounds(BikeController& controller, BikeFamily family) {
  Node& running = controller.bikeReferences.Rotator->AddChild("Sounds");
  bike::BikeAudio& audio = controller.bikeAudio;
  audio.engineSound = AddSound(running, EngineOf(family), true);
  audio.engineSound->pitch = audio.minPitch;
  audio.SkidSound = AddSound(running, sounds::kSkid, true);
  // The skid loop runs from the start but muted, so it is heard by lifting the mute and not by
  // starting the clip.
  audio.SkidSound->mute = true;
  audio.gearShiftSound = AddSound(running, sounds::kGearShift);
  audio.nitroSound = AddSound(running, sounds::kNitro);
  audio.crashSound = AddSound(controller.GetNode(), sounds::kCrash);
}

BikeController& AddController(Node& root, const Handling& handling) {
  auto& controller = root.Add<BikeController>();
  // The chassis comes first because AddBody hangs the collider on its Rotator.
  controller.bikeReferences = AddChassis(root, handling.geometry.FrontWheelAngle);
  AddBody(root, controller.bikeReferences);
  controller.bikeReferences.skidmarksTemplate = MakeTemplate("Skidmarks", BuildSkidmarks);
  controller.bikeReferences.tireSmokeTemplate = MakeTemplate("TyreSmoke", BuildTyreSmoke);
  controller.tireSmokeRate = 1.6f;
  controller.bikeGeometry = handling.geometry;
  controller.bikeSuspension = handling.suspension;
  controller.bikeSettings = handling.settings;
  controller.bikeCurves = handling.curves;
  // Stays below the four handling assignments, so that anything it reads is this bike's and not a
  // default.
  controller.AutoGearSpeeds();
  root.Add<bike::WallGlance>();

  controller.useInputConnect = true;
  controller.arcadeInputConnect = root.Add<bike::ArcadeBikeInputConnect>();
  bike::BikeInput& keys = controller.bikeInput;
  keys.Accelerate = "W";
  keys.Reverse = "S";
  keys.HandBrake = "Space";
  keys.SteeringLeft = "A";
  keys.SteeringRight = "D";
  keys.Wheelie = "Left Shift";
  keys.stoppie = "T";
  return controller;
}

/// It wears the materials of the bike that it stands in for, with their paint and rust.
void BuildWreck(Node& root, std::string_view id, const BikeModel& live) {
  root.SetLayer(layers::kWreck);
  Wreck wreck{id, root, MountsOf(id), AddWreckModel(id, root)};
  // Both the renderer and the model's own record are switched over before AddFittings, so the
  // fittings receive a wreck that already refers to the live materials.
  wreck.model.renderer->materials = live.renderer->materials;
  wreck.model.materials = live.materials;

  // Unlike the live bike's body, this one keeps its rotation free and can tumble.
  Rigidbody& body = root.Add<Rigidbody>(kWreckMass);
  body.interpolate = true;
  body.angularDrag = 0.6f;
  const Vec3 grip = wreck.mounts.seats.grip;
  root.Add<BoxCollider>(Vec3(0.4f, 0.6f, 1.2f), Vec3(0.f, 0.6f, 0.f));
  root.Add<CapsuleCollider>(0.08f, 1.9f, kForward, Vec3(0.f, 0.1f, 0.f));  // The tyres: nothing to stand on.
  // The bars: grip.x is the distance from the middle to one grip, so twice that spans both. For a
  // supermoto's 0.35 the capsule is 0.7 long.
  root.Add<CapsuleCollider>(0.05f, grip.x * 2.f, kRight, Vec3(0.f, grip.y, grip.z));
  AddFittings(wreck);
}

// Needs the camera controller to be in bikeReferences already, since it is copied from there into
// the activator.
bike::RagdollActivator& AddCrash(BikeController& controller, std::string_view id, const BikeModel& model) {
  auto& activator = controller.GetNode().Add<bike::RagdollActivator>();
  controller.bikeReferences.ragdollActivator = activator;
  activator.bikeController = controller;
  activator.cameraController = controller.bikeReferences.cameraController;
  activator.setRagdollCamera = true;
  // The model is captured by value because the caller's is a local that may be gone when the
  // builder runs. The id is only a view, so its text must outlive the template.
  activator.dummyBikeTemplate =
      MakeTemplate("Wreck", [id, model](Node& root) { BuildWreck(root, id, model); });
  return activator;
}

void BuildBike(Node& root, std::string_view id, const Handling& handling) {
  root.SetTag(foundation::tags::kPlayer);
  root.SetLayer(layers::kBike);
  const BikeMounts& mounts = MountsOf(id);
  BikeController& controller = AddController(root, handling);
  // A reference into the controller and not a copy: the camera stored through it further down is
  // the one AddCrash reads.
  BikeReferences& nodes = controller.bikeReferences;
  Node& body = *nodes.WheelieTransform;
  AddSounds(controller, mounts.family);
  // The off-road controls' holder rides along on the off-road family, though no controller reads it.
  if (mounts.family == BikeFamily::Supermoto) root.Add<bike::MotorCrossInputConnect>();

  bike::CameraController& camera =
      AddCameraRig({root, *nodes.Rotator, *nodes.LeanTransform, body}, mounts.seats);
  camera.bikeController = controller;
  nodes.cameraController = camera;

  const BikeModel model = AddBikeModel(id, {body, *nodes.BikeSteering, *nodes.FrontWheel, *nodes.RearWheel});
  const Seats seats = AddSeats(body, *nodes.BikeSteering, mounts.seats);
  bike::RagdollActivator& activator = AddCrash(controller, id, model);
  // Comes last, as it bundles the results of all the steps above.
  AddFittings(RidingBike{id, root, mounts, model, seats, controller, *controller.arcadeInputConnect,
                         activator, camera});
}

}  // namespace

// Puts a factory for each bike under "Vehicles/" and its id. The handling is looked up when that
// factory runs, not at registration, and is then kept by value in the template's builder.
void RegisterBikes() {
  for (const std::string_view id : BikeIds()) {
    Resources::Register<Template>(fmt::format("Vehicles/{}", id), [id] {
      return MakeTemplate(std::string(id),
                          [id, handling = HandlingOf(id)](Node& root) { BuildBike(root, id, handling); });
    });
  }
}

}  // namespace ks::content
