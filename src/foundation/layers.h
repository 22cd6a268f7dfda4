#pragma once

#include <string_view>

#include "engine/scene/layer.h"

/// The game's layers. content/physics_setup.cpp says which of them collide.
namespace ks::foundation::layers {

inline constexpr Layer kDefault = 0;
inline constexpr Layer kGround = 1;    ///< Roads, pavements, ramps: whatever is meant to be ridden on.
inline constexpr Layer kBuilding = 2;  ///< Walls and other fixed things that block the way and the view.
inline constexpr Layer kProp = 3;      ///< Things that can be knocked over.
inline constexpr Layer kBike = 4;
inline constexpr Layer kRagdoll = 5;
inline constexpr Layer kWreck = 6;
inline constexpr Layer kTraffic = 7;
inline constexpr Layer kStopBox = 8;  ///< The invisible wall at a red light, which only the cars' rays see.
inline constexpr Layer kTrigger = 9;  ///< Pick-ups, checkpoints and zones; they meet bikes and ragdolls only.
inline constexpr Layer kEffect = 10;
inline constexpr Layer kCarSensor = 11;  ///< A trigger on a bike, which meets cars only.
inline constexpr Layer kViewBlock = 12;  ///< Fixed things over head height, like awnings: they hide the bike
                                         ///< from the camera and meet nothing.

/// What a bike's wheels can stand on.
inline constexpr LayerBits kDrivable = MaskOf(kDefault, kGround, kBuilding, kTraffic);
/// What a car brakes for, and what hides it from the player.
inline constexpr LayerBits kSeenByCars = MaskOf(kTraffic, kBike, kStopBox, kBuilding);
/// What a camera stays out of.
inline constexpr LayerBits kBlocksCamera = MaskOf(kGround, kBuilding, kViewBlock);

}  // namespace ks::foundation::layers

namespace ks::foundation::tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kBot = "Bot";
inline constexpr std::string_view kCityCar = "CityCar";
inline constexpr std::string_view kObstacle = "Obstacle";

}  // namespace ks::foundation::tags
