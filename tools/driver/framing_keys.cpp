// Where the player's bike and rider land on the screen, so that a script can tell whether the interface
// hides them or the camera cuts them off.
#include "bike/controller/bike_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "driver/command.h"
#include "driver/player_bike.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/ui_query.h"

namespace ks::driver {
namespace {

constexpr float kHelmetRadius = 0.17f;  ///< Metres around the head bone.
constexpr float kChestRadius = 0.2f;    ///< Metres around the chest bone: the torso to the shoulders.
constexpr float kTyreRadius = 0.34f;
constexpr float kHandRadius = 0.1f;  ///< Metres around the hand bone: the glove on the grip.

/// Pixels from the lower left corner, y up.
struct ScreenBox {
  Vec2 min{kInfinity, kInfinity};
  Vec2 max{-kInfinity, -kInfinity};
  bool behind = false;  ///< Part of it lies behind the camera.

  bool IsEmpty() const { return min.x > max.x; }
  void Include(const Camera& camera, const Bounds& bounds) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      const Vec3 onScreen = camera.WorldToScreenPoint(point);
      behind = behind || onScreen.z <= 0.f;
      min = glm::min(min, Vec2(onScreen));
      max = glm::max(max, Vec2(onScreen));
    }
  }
  bool Overlaps(const Rect& rect) const {
    return !IsEmpty() && (behind || (min.x < rect.x + rect.width && max.x > rect.x &&
                                     min.y < rect.y + rect.height && max.y > rect.y));
  }
  bool IsInside(const Rect& rect) const {
    return !IsEmpty() && !behind && min.x >= rect.x && min.y >= rect.y && max.x <= rect.x + rect.width &&
           max.y <= rect.y + rect.height;
  }
};

Camera& MainCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) throw ScriptFailure("no camera is drawing");
  return *camera;
}

/// In a crash, the wreck and the thrown rider that stand in for the bike and the rider on it.
struct Crash {
  Ref<Node> wreck;
  Ref<Node> rider;
};
std::optional<Crash> PlayerCrash() {
  const bike::BikeController& bike = PlayerBike();
  const Ref<bike::RagdollActivator> crash = bike.bikeReferences.ragdollActivator;
  if (!bike.InCrash() || !crash || !crash->bikeRagdollInstance || !crash->main) return std::nullopt;
  const Ref<Node> thrown = crash->main->characterRagdollInstance;
  if (!thrown) return std::nullopt;
  return Crash{crash->bikeRagdollInstance, thrown};
}

/// Widens the box by a ball of that radius around one of the rider's bones: the thrown rider's in a crash.
void IncludeBone(ScreenBox& box, const char* bone, float radius) {
  const std::optional<Crash> crash = PlayerCrash();
  const Node& rider = crash ? *crash->rider : PlayerBike().GetNode();
  const Ref<Node> node = rider.FindDescendant(bone, Search::ActiveOnly);
  if (!node) throw ScriptFailure(fmt::format("the player's bike carries no rider with a {}", bone));
  box.Include(MainCamera(), Bounds::Around(node->Position(), Vec3(radius * 2.f)));
}

/// The bike's tyres; of a wreck, the whole of its model where it lies, as the wheels may have come off.
void IncludeBike(ScreenBox& box) {
  if (const std::optional<Crash> crash = PlayerCrash()) {
    const Ref<MeshRenderer> model = crash->wreck->GetInChildren<MeshRenderer>();
    if (!model || !model->mesh) throw ScriptFailure("the wreck has no model");
    box.Include(MainCamera(), model->mesh->LocalBounds().Transformed(model->GetNode().WorldPose()));
    return;
  }
  const bike::BikeReferences& parts = PlayerBike().bikeReferences;
  for (const Ref<Node>& wheel : {parts.FrontWheel, parts.RearWheel})
    box.Include(MainCamera(), Bounds::Around(wheel->Position(), Vec3(kTyreRadius * 2.f)));
}

/// The rider's helmet, head and torso.
ScreenBox RiderBox() {
  ScreenBox box;
  IncludeBone(box, "Head", kHelmetRadius);
  IncludeBone(box, "Chest", kChestRadius);
  return box;
}

/// The rider's helmet, torso and both tyres: a bike's bounds reach well beyond what is drawn of it.
ScreenBox BikeBox() {
  ScreenBox box = RiderBox();
  IncludeBike(box);
  return box;
}

/// All of the bike and its rider that shows: the grips stand out beyond the torso and the tyres.
ScreenBox FigureBox() {
  ScreenBox box = BikeBox();
  IncludeBone(box, "LeftHand", kHandRadius);
  IncludeBone(box, "RightHand", kHandRadius);
  return box;
}

/// `hidesRider:NAME`: whether that widget lies over the rider's head or torso.
const Key kHidesRider("hidesRider:", [](Player&, const std::string& name) {
  const std::optional<WidgetInfo> widget = UiQuery::Find(name);
  return Flag(widget && RiderBox().Overlaps(widget->rect));
});

/// `hidesBike:NAME`: whether that widget lies over any of the bike or its rider: tyres, hands, torso or head.
const Key kHidesBike("hidesBike:", [](Player&, const std::string& name) {
  const std::optional<WidgetInfo> widget = UiQuery::Find(name);
  return Flag(widget && FigureBox().Overlaps(widget->rect));
});

/// `bike.box`: the pixels that the bike and its rider span on the screen, as in `hidesBike:`: left, bottom,
/// right and top.
const Key kBox("bike.box", [] {
  const ScreenBox box = FigureBox();
  if (box.IsEmpty() || box.behind) return std::string("none");
  return fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", box.min.x, box.min.y, box.max.x, box.max.y);
});

/// Whether the whole of the bike and its rider is on the screen.
const Key kFramed("bike.framed", [] {
  return Flag(BikeBox().IsInside(
      {0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}));
});

/// Degrees between the way the bike and its rider face and the way to the camera, from the rider's head: 0
/// looks them in the face, 90 sees them from the side and 180 from behind.
const Key kFaceAngle("bike.faceAngle", [] {
  const bike::BikeController& bike = PlayerBike();
  const Ref<Node> head = bike.GetNode().FindDescendant("Head", Search::ActiveOnly);
  if (!head) throw ScriptFailure("the player's bike carries no rider");
  const Vec3 toCamera = MainCamera().GetNode().Position() - head->Position();
  return fmt::format("{:.0f}", Angle(Flat(bike.bikeReferences.Rotator->Forward()), Flat(toCamera)));
});

}  // namespace
}  // namespace ks::driver
