#pragma once

#include <string>

namespace ks::driver {

class Player;

// The checks that `watch` starts, which go on beside the script until it ends.

/// `watch camera METRES`: while the player rides behind the chase camera, logs an error each time the camera
/// comes into a collider or a drawn trigger volume, or nearer to the rider than that.
void WatchCamera(Player& player, float leastMetres);
/// `watch effect NAME`: notes after each frame how large that effect's particles look, for
/// `effect.largest:NAME`.
void WatchEffect(Player& player, const std::string& name);

}  // namespace ks::driver
