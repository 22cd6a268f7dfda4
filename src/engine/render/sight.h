#pragma once

#include "engine/core/geometry.h"

namespace ks::inline engine {

/// The line from a camera to what it films. Whatever is drawn with `Renderer::fadesFromSight` fades while it
/// stands across that line, or close in front of the lens, so that it never hides the subject or fills the
/// picture with one colour.
struct Sight {
  Vec3 eye{0.f};
  Vec3 subject{0.f};
  float subjectReach = 0.f;  ///< Metres round the subject; the line widens to it.

  static constexpr float kLensReach = 1.5f;  ///< Metres round the eye where everything fades.
  static constexpr float kLineReach = 0.5f;  ///< Metres round the line, at the least.
  static constexpr float kFadeGap = 0.8f;    ///< Metres beyond either where it is whole again.
  static constexpr float kFaintest = 0.12f;  ///< The opacity that it fades to across the line.

  /// How opaque something within these bounds is drawn: none at the lens, `kFaintest` across the line, and 1
  /// clear of both, wholly beyond the subject, or when the eye is at the subject.
  float OpacityOf(const Bounds& bounds) const;

 private:
  float ClearanceOf(const Bounds& bounds) const;
};

}  // namespace ks::inline engine
