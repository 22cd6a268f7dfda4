/*
 * Turns the outfits into named templates for riders and passengers. RegisterRiders registers a
 * factory for each outfit; BuildRider makes the live figure with its clips and rig, and hangs a
 * ragdoll template of the same character on its controller. Both figures come from AddFigure, so
 * they share meshes and material through the resource cache.
 */
#include "content/riders/riders.h"

#include "content/baked_texture.h"
#include "content/riders/figure_clips.h"
#include "content/riders/figure_mesh.h"
#include "content/riders/posture.h"
#include "content/riders/ragdoll.h"
#include "content/riders/rider_rig.h"
#include "content/riders/skeleton.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace ks::content {
namespace {

constexpr float kFarDistance = 15.f;  // Metres.

// Also the cache key of the near mesh and the material, so two outfits with one id would share
// their looks.
std::string PathOf(const Outfit& outfit) { return "Characters/" + std::string(outfit.id); }

HumanoidAnimator& AddFigure(Node& root, const Outfit& outfit) {
  const std::string path = PathOf(outfit);
  // The mesh is built when the name is not in the cache yet, so the ragdoll reuses what the live
  // figure made.
  const auto mesh = [&](const std::string& name, Detail detail) {
    return Resources::Cached<Mesh>(name, [&] { return Mesh::Create(BuildFigureMesh(outfit, detail)); });
  };
  const MaterialPtr material = Resources::Cached<Material>(path, [&] {
    return Material::Create(
        {.name = path, .gloss = 0.9f, .texture = BakedTexture("riders/" + std::string(outfit.id))});
  });

  HumanoidAnimator& figure = skeleton::AddBones(root);
  auto& skin = root.Add<SkinnedMeshRenderer>(mesh(path, Detail::Near), material);
  skin.farMesh = mesh(path + "_far", Detail::Far);
  skin.farDistance = kFarDistance;
  // Skinning needs the bones that AddBones has just made, in the pose they have there.
  skin.Bind(figure.bones);
  return figure;
}

/// A ragdoll is spawned at the bike's origin and takes over only the rotations of the live bones, so its
/// hips start about where a saddle holds them.
void BuildRagdoll(Node& root, const Outfit& outfit) {
  const HumanoidAnimator& figure = AddFigure(root, outfit);
  // Default mounts stand in for the bike, which is not known when the template is made.
  const SeatMounts typical;
  figure.Bone(HumanBone::Hips)
      ->SetLocalPosition(HipsOn(outfit.isPassenger ? typical.passengerSeat : typical.seat));
  // Comes after the hips are moved, so the bodies and joints are made where the ragdoll will
  // start.
  AddRagdollBodies(root, figure);
}

void BuildRider(Node& root, const Outfit& outfit) {
  HumanoidAnimator& figure = AddFigure(root, outfit);
  AddFigureClips(figure);
  AddRiderRig(root, figure).ragdollDummyTemplate =
      MakeTemplate(root.Name() + "_ragdoll", [&outfit](Node& ragdoll) { BuildRagdoll(ragdoll, outfit); });
}

}  // namespace

void RegisterRiders() {
  for (const Outfit& outfit : Outfits()) {
    // The captured reference outlives the loop, because it points into the static table of
    // Outfits.
    Resources::Register<Template>(PathOf(outfit), [&outfit] {
      return MakeTemplate(std::string(outfit.id), [&outfit](Node& root) { BuildRider(root, outfit); });
    });
  }
}

}  // namespace ks::content
