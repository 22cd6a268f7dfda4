#pragma once

#include "content/theme/placement.h"
#include "engine/render/material.h"
#include "engine/ui/minimap.h"
#include "foundation/enums.h"

/// What tells the player where things are: badges, beacons, the guide line and the minimap.
namespace ks::content {

/// In the order of assets/textures/markers.svg.
enum class Marker {
  Racing,
  MegaRamp,
  Stunt,
  JumpCrash,
  Delivery,
  TimeChallenge,
  Garage,
  SpeedTrap,
  Finish,
  Destination,
  Player,
  Dot,
};

/// What a request point of that mode shows; Dot for a mode that no request point offers.
Marker MarkerOf(foundation::GameMode mode);
/// A round badge, also fit for screens.
SpriteRef MarkerSprite(Marker marker);
Rgba MarkerColor(Marker marker);
/// Unlit and see-through, in the colours of the vertices.
MaterialPtr HologramMaterial();

MinimapIcon& AddMinimapIcon(Node& node, Marker marker);
/// Templates for a bike to carry.
void BuildPlayerMinimapIcon(Node& root);
void BuildBotMinimapIcon(Node& root);
/// The minimap in its frame. It finds the world by itself; about 300 units across is right.
Minimap& AddMinimap(Node& parent, const theme::At& at);

/// A ring of light on the ground, a beam that shows above the roofs, a floating badge with its title, and the
/// badge on the minimap.
void AddBeacon(Node& root, Marker marker, std::string_view title, float radius);

/// A race's line, through evenly spaced points in the world from the start of its path to the end.
void AddGuideLine(Node& level, std::vector<Vec3> points);

}  // namespace ks::content
