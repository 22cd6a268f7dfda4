#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace ks::inline engine {

/// A lamp without shadows. Only the few nearest the camera shine; the tier says how many. The sun belongs to
/// the Environment.
class Light : public Component {
 public:
  Rgba color{1, 1, 1, 1};  ///< Alpha scales the strength.
  float intensity = 1;     ///< 1 lights what is right beside it about as the sun does.
  float range = 6;         ///< Metres at which it has faded to nothing.
  float spotAngle = 0;     ///< Full width in degrees of a beam along +z; 0 shines every way.

  Light() = default;
  Light(Rgba tint, float strength, float reach) : color(tint), intensity(strength), range(reach) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::inline engine
