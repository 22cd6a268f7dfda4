#pragma once

#include <vector>

#include "content/modelling/shape.h"

/// The geometry of a course's road.
namespace ks::content {

struct CourseLook {
  enum class Support { Towers, Containers, Balloons, Jets };

  Rgba deck;
  Rgba accent;  ///< Kerbs, rails and signs.
  Rgba frame;   ///< The underside and what holds it up.
  Support support = Support::Towers;
  float glow = 0.2f;  ///< Of the accent.
};

/// A cut across the road. Its flags describe the piece that ends here.
struct Station {
  Vec3 position = kZero;
  float yaw = 0.f;
  float slope = 0.f;
  float width = 0.f;
  bool rails = true;
  bool isKicker = false;
  float line = 0.f;  ///< The riding line, from the middle.
  float kmh = 155.f;

  Pose ToPose() const { return {position, Euler(-slope, yaw, 0.f)}; }
  Vec3 At(float right, float up = 0.f, float ahead = 0.f) const {
    return ToPose().TransformPoint({right, up, ahead});
  }
};

/// Road without a gap.
using Stretch = std::vector<Station>;

Shape DeckModel(const Stretch& stretch, const CourseLook& look);
/// Chevrons, which lie on the model.
Shape DeckPaint(const Stretch& stretch);
Shape DeckSupports(const Stretch& stretch, const CourseLook& look);
Shape DeckSolid(const Stretch& stretch);

}  // namespace ks::content
