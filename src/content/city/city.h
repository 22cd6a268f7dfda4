#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace ks::content::city {

/// The template of the whole island, sky and sea included. It belongs at the world's origin. Its traffic
/// system waits for `CreateSystems`.
inline constexpr std::string_view kCityResource = "levels/city";

/// Children of the template's root.
inline constexpr std::string_view kPlayerSpotNode = "PlayerSpot";
inline constexpr std::string_view kGuideSurfaceNode = "GuideSurface";  ///< A NavSurface for agent type 0.
inline constexpr std::string_view kRiderSurfaceNode = "RiderSurface";  ///< The same for agent type 1.

/// A `Texture` resource of the island from above, north up, and the ground that it covers, with z as y.
inline constexpr std::string_view kMinimapResource = "levels/city_map";
inline constexpr Rect kMinimapBounds{-768.f, -768.f, 1536.f, 1536.f};

/// What the city's baker writes: a file of the assets, and a baked texture.
inline constexpr std::string_view kNavMeshFile = "levels/city.nav";
inline constexpr std::string_view kMinimapTexture = "city/map";

/// The colour around the island on the minimap: that of the map's corners. The texture keeps no pixels once
/// it is drawn, so this reads the baked file, once for as long as somebody holds the answer's resource.
Rgba MinimapSurround();

void BuildCity(Node& root);
/// The two resources, and the development scene "city".
void RegisterCity();

}  // namespace ks::content::city
