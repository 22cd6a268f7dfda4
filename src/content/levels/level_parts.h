#pragma once

#include <string_view>

#include "content/modelling/shapes.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/enums.h"

/// What the levels of all modes are put together with. A level stands at the world's origin.
namespace ks::content {

/// A child of a level's root: the place from which its thumbnail is taken.
inline constexpr std::string_view kPostcardNode = "Postcard";
/// Signs and liveries glow a little, so that they read from the shaded side too.
inline constexpr Finish kSignage{.glow = 0.35f};

inline Pose Facing(Vec3 position, float yaw) { return {position, Euler(0.f, yaw, 0.f)}; }

void MakeLevel(Node& root, foundation::GameMode mode, const Pose& start);
void AddPostcard(Node& root, Vec3 eye, Vec3 subject);
/// A child that draws the shape.
MeshRenderer& Show(Node& parent, const Shape& shape, const MaterialPtr& material = materials::Matt());
/// A child that can be ridden on.
void AddGround(Node& parent, const Shape& shape);

}  // namespace ks::content
