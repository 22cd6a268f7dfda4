/*
 * Finds a bike's design by its id, builds it into a near and a far mesh, and binds these to the
 * nodes that move it. The meshes are cached and shared between bikes, while the materials are made
 * anew for each one. A ridden bike binds its bones to the nodes that steer, roll and spring; a
 * wreck binds them to its root, except for the parts that can come loose. Decals and tyre textures
 * are registered by name, for the looks to load.
 */
#include "content/bikes/bike_model.h"

#include "content/baked_texture.h"
#include "content/bikes/models/workshop.h"
#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace ks::content {
namespace {

using namespace workshop;

// Each id must also belong to a design in one of the families, or DesignOf throws for it.
constexpr std::string_view kIds[] = {"alleycat", "skitter",  "sundowner", "ricochet",
                                     "brawler",  "ironclad", "stiletto",  "thunderclap"};
constexpr float kFarModelDistance = 22.f;
// On the steering axis, just below and ahead of the front axle: from 0.32 up and 0.7 forward,
// going down 0.075 along a lean of 24 degrees moves it 0.033 forward.
constexpr Vec3 kSteeringPlace{0.f, 0.245f, 0.733f};

// The families are made at the first call and then kept, so the references given out, those of
// MountsOf among them, stay good.
const Design& DesignOf(std::string_view id) {
  static const std::array families = {NakedBikes(), Supermotos(), Cruisers(), Superbikes()};
  for (const auto& family : families) {
    if (const auto found = std::ranges::find(family, id, &Design::id); found != family.end()) return *found;
  }
  throw AssetError(fmt::format("there is no model of the bike \"{}\"", id));
}

// The cache key of a mesh, such as "skitter near". MeshOf stores under it and BikeOfModel looks up
// by it, so both must go through here.
std::string ModelPath(std::string_view id, bool isNear) {
  return fmt::format("{} {}", id, isNear ? "near" : "far");
}

MeshPtr MeshOf(std::string_view id, bool isNear) {
  return Resources::Cached<Mesh>(ModelPath(id, isNear), [&] {
    Bike bike(DesignOf(id).mounts, isNear);
    DesignOf(id).build(bike);
    return bike.Finish().BuildMesh();
  });
}

TexturePtr TyreTexture(std::string_view id) {
  return BakedTexture(fmt::format("tyres/{}", id), {.repeat = true});
}

/// Keeps the fork's lower legs and the swingarm on their axles as the suspension works.
class SuspensionLinks : public Component {
 public:
  Ref<Node> slider, frontWheel, swingarm, rearWheel;

 private:
  // Runs late, after the frame's ordinary updates have moved the wheels; earlier, the links could
  // trail them by a frame.
  void OnLateUpdate() override {
    slider->SetPosition(frontWheel->Position());
    const Vec3 toAxle = GetNode().InverseTransformPoint(rearWheel->Position()) - kSwingarmPivot;
    // The turn about x from the modelled line between pivot and axle to the present one. A wheel
    // at its modelled place gives zero.
    swingarm->SetLocalRotation(AngleAxis(SignedAngle(kRearAxle - kSwingarmPivot, toAxle, kRight), kRight));
  }
};

using Bones = std::array<Ref<Node>, kBoneCount>;

/// Fresh copies, before the bike is dressed.
BikeMaterials NewMaterials() {
  // The shiny material is shared, hence the copy: rust set on it would otherwise spread to
  // whatever else uses it.
  return {.paint = BikePaint(),
          .parts = materials::Shiny()->Copy(),
          .rims = Material::Create(
              {.name = "Rims", .color = palette::kCharcoal, .gloss = 0.7f, .metallic = 0.35f}),
          .tyres = Material::Create(
              {.name = "Tyres", .gloss = 0.6f, .texture = TyreTexture("street"), .uvScale = {2.f, 1.f}}),
          .tailLamp = Material::Create({.name = "TailLamp", .glow = 0.5f})};
}

/// In the order of the slots that the models' faces name.
std::vector<MaterialPtr> Slots(const BikeMaterials& materials) {
  return {materials.paint, materials.parts, materials.rims, materials.tyres, materials.tailLamp};
}

/// `restPoses` says where each bone stands in the body when the bike is as modelled.
BikeModel AddRenderer(std::string_view id, Node& body, const Bones& bones,
                      std::array<Pose, kBoneCount> restPoses) {
  const BikeMaterials materials = NewMaterials();
  auto& renderer = body.AddChild("Model").Add<SkinnedMeshRenderer>(MeshOf(id, true), Slots(materials));
  renderer.farMesh = MeshOf(id, false);
  renderer.farDistance = kFarModelDistance;
  // Turns each rest pose into its inverse, the body's origin as the bone sees it. A bone 0.32 up
  // and unturned gives a point 0.32 down.
  for (Pose& pose : restPoses) pose = pose.ToLocal({});
  renderer.Bind(bones, restPoses);
  return {renderer, materials};
}

// Sorts vertices by their first bone alone. If none has this bone, the bounds stay empty.
Bounds BoundsOfBone(const Mesh& mesh, Bone bone) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.Data().vertices) {
    if (vertex.bones[0] == bone) bounds.Include(vertex.position);
  }
  return bounds;
}

}  // namespace

MaterialPtr BikePaint() {
  return Material::Create({.name = "Paint", .color = palette::kOrange, .gloss = 0.9f, .metallic = 0.3f});
}

std::span<const std::string_view> BikeIds() { return kIds; }

const BikeMounts& MountsOf(std::string_view bikeId) { return DesignOf(bikeId).mounts; }

// Compares addresses, not shapes, which works because bikes share the cached meshes.
std::string_view BikeOfModel(const Mesh& mesh) {
  for (const std::string_view id : kIds) {
    for (const bool isNear : {true, false}) {
      // A model that was never made is drawn nowhere, so only those that were are looked at.
      if (Resources::Load<Mesh>(ModelPath(id, isNear)).get() == &mesh) return id;
    }
  }
  return {};
}

BikeModel AddBikeModel(std::string_view bikeId, const BikeNodes& nodes) {
  const Pose steering{kSteeringPlace, Euler(-kRake, 0.f, 0.f)};
  const Pose slider{kFrontAxle, steering.rotation};
  SuspensionLinks& links = nodes.body.Add<SuspensionLinks>();
  // The slider's pose is known in the body's space but hangs on the steering node, so it is
  // converted. Both have the same rotation, which leaves only an offset.
  links.slider = nodes.steering.AddChild("Slider", steering.ToLocal(slider));
  links.swingarm = nodes.body.AddChild("Swingarm", {kSwingarmPivot});
  links.frontWheel = nodes.frontWheel;
  links.rearWheel = nodes.rearWheel;
  // Bones and rest poses must keep the same order. The body fills the last bones, whose parts do
  // not move by themselves here, and their rest poses stay at its origin.
  return AddRenderer(bikeId, nodes.body,
                     {nodes.body, nodes.steering, links.slider, links.swingarm, nodes.frontWheel,
                      nodes.rearWheel, nodes.body, nodes.body},
                     {Pose(), steering, slider, {kSwingarmPivot}, {kFrontAxle}, {kRearAxle}});
}

WreckModel AddWreckModel(std::string_view bikeId, Node& root) {
  constexpr std::pair<Bone, const char*> kLoose[] = {
      {kFrontWheel, "FrontWheel"}, {kRearWheel, "RearWheel"}, {kExhaust, "Exhaust"}, {kSaddle, "Saddle"}};
  Bones bones;
  // Every bone starts on the root, which keeps the fork and swingarm stiff; the loop then gives
  // the loose parts nodes of their own.
  bones.fill(root);
  std::array<Pose, kBoneCount> restPoses;
  std::vector<WreckModel::Piece> pieces;
  for (const auto& [bone, name] : kLoose) {
    // Measured on the far mesh, so that one too needs vertices on each loose bone.
    const Bounds bounds = BoundsOfBone(*MeshOf(bikeId, false), bone);
    // At the middle of the piece, not at its joint, so that a box put on the node surrounds the
    // piece.
    restPoses[bone] = {bounds.Center()};
    bones[bone] = root.AddChild(name, restPoses[bone]);
    pieces.push_back({bones[bone], bounds.Size()});
  }
  return {AddRenderer(bikeId, root, bones, restPoses), std::move(pieces)};
}

void RegisterBikeTextures() {
  for (const std::string_view id :
       {"none", "stripes", "chequer", "flames", "bolt", "tiger", "camo", "starburst"}) {
    // The maker takes the id by value, as it can run after the loop has ended.
    Resources::Register<Texture>(fmt::format("Decals/{}", id),
                                 [id] { return BakedTexture(fmt::format("decals/{}", id)); });
  }
  for (const std::string_view id : {"street", "knobbly", "whitewall", "redline", "slick", "circuit"}) {
    Resources::Register<Texture>(fmt::format("Tyres/{}", id), [id] { return TyreTexture(id); });
  }
}

BikeMaterials AddBareWheel(Node& root) {
  constexpr float kWidth = 0.16f;  // Between the bikes' front and rear tyres.
  constexpr int kSides = 40;       // Seen close, and large.
  const MeshPtr mesh = Resources::Cached<Mesh>("bare wheel", [] {
    return (TyreShape(kWidth, kSides).Paint(kRubber.color, kRubber.finish).Slot(kTyres) +
            RimHoopShape(kWidth, kSides).Paint(kRimMetal.color, kRimMetal.finish).Slot(kRims))
        .BuildMesh();
  });
  BikeMaterials materials = NewMaterials();
  // The mesh uses two slots, yet all the materials go in, so that the slot numbers still match.
  root.Add<MeshRenderer>(mesh, Slots(materials));
  return materials;
}

}  // namespace ks::content
