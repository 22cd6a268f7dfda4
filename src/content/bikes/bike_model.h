#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/riders/seats.h"
#include "engine/render/skinned_mesh_renderer.h"

/// What the bikes look like. All share one chassis: axles 0.32 m up at z = -0.7 and 0.7, and a steering
/// axis that leans back 24 degrees through the front axle.
namespace ks::content {

enum class BikeFamily { Naked, Supermoto, Cruiser, Superbike };

/// Places on a bike, in the space of its body, whose origin is on the ground.
struct BikeMounts {
  BikeFamily family = BikeFamily::Naked;
  SeatMounts seats;
  std::vector<Pose> exhausts;  ///< At each outlet, with +z the way the gas leaves.
  Vec3 headlamp;
  Vec3 tailLamp;
  Vec3 engine{0.f, 0.5f, 0.12f};
};

/// The moving nodes that the model follows.
struct BikeNodes {
  Node& body;      ///< Leans and pitches.
  Node& steering;  ///< At (0, 0.245, 0.733) in the body, pitched -24 degrees when straight.
  Node& frontWheel;
  Node& rearWheel;
};

/// One bike's own copies of its materials; a draw call each.
struct BikeMaterials {
  MaterialPtr paint;     ///< Takes property::kColor, kDecal and kRust.
  MaterialPtr parts;     ///< Takes property::kRust.
  MaterialPtr rims;      ///< Takes property::kColor and kRust.
  MaterialPtr tyres;     ///< Takes property::kTexture.
  MaterialPtr tailLamp;  ///< Takes property::kGlow or kEmission.
};

/// A fresh copy of the bikes' paint: the colour, decal and rust of one bike's bodywork.
MaterialPtr BikePaint();

struct BikeModel {
  Ref<SkinnedMeshRenderer> renderer;
  BikeMaterials materials;
};

struct WreckModel : BikeModel {
  /// A node that can be taken off the wreck, with its piece of the model round it.
  struct Piece {
    Ref<Node> node;
    Vec3 size;
  };
  std::vector<Piece> loosePieces;
};

/// In the order of the catalogue.
std::span<const std::string_view> BikeIds();
const BikeMounts& MountsOf(std::string_view bikeId);
/// The bike whose model, near or far, `mesh` is; empty for any other mesh. It makes no model.
std::string_view BikeOfModel(const Mesh& mesh);

/// Dresses a bike's nodes. The fork and the swingarm follow the wheels by themselves.
BikeModel AddBikeModel(std::string_view bikeId, const BikeNodes& nodes);
/// The same bike as one stiff thing under `root`, without colliders.
WreckModel AddWreckModel(std::string_view bikeId, Node& root);

/// A wheel of no bike in particular, about an axle through the origin along x: only the tyre and the rim's
/// hoop, which look the same on every bike, without spokes, hub or brakes. The garage's pictures of rim
/// colours, tyres and smoke show it, since those dress whichever bike is in the showroom.
BikeMaterials AddBareWheel(Node& root);

/// Names the decals and tyre textures as resources.
void RegisterBikeTextures();

}  // namespace ks::content
