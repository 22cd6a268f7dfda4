#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ks::inline engine {

/// Sun, sky and air. Colours are display colours; strengths multiply the light they stand for.
struct Atmosphere {
  float sunElevation = 45;  ///< Degrees above the horizon.
  float sunHeading = 210;   ///< The yaw, in degrees, of someone facing the sun.
  Rgba sunColor{1, 1, 1, 1};
  float sunStrength = 0.8f;
  float shadowStrength = 1;

  Rgba ambientSky{0.62f, 0.66f, 0.74f, 1};     ///< The light on a shaded floor.
  Rgba ambientGround{0.46f, 0.44f, 0.42f, 1};  ///< The light on a ceiling, and the ground in reflections.
  float exposure = 1;

  Rgba zenith{0.25f, 0.48f, 0.85f, 1};
  Rgba horizon{0.76f, 0.84f, 0.92f, 1};  ///< Also the haze, so land and sea melt into the sky.
  Rgba sunGlow{0.95f, 0.93f, 0.88f, 1};  ///< The horizon on the sun's side.
  float cloudCover = 0;                  ///< 0 to 1.
  Rgba cloudLight{1, 1, 1, 1};
  Rgba cloudShade{0.7f, 0.74f, 0.82f, 1};

  float hazeStart = 80;  ///< Metres.
  float hazeEnd = 2400;  ///< Nothing shows beyond; keep it within the camera's far plane.

  float studioLights = 0;  ///< Strength of overhead strip lamps in reflections, for indoors.

  Vec3 DirectionToSun() const;
};

/// Gives the world its atmosphere for as long as it is the last one enabled.
class Environment : public Component {
 public:
  Atmosphere atmosphere;

  explicit Environment(const Atmosphere& look = {}) : atmosphere(look) {}

  /// A plain noon when no environment is enabled.
  static const Atmosphere& Current();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::inline engine
