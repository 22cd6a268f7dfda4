#pragma once

#include <array>
#include <cstdint>

#include <optional>

#include "engine/render/frustum.h"
#include "engine/render/sight.h"
#include "engine/scene/layer.h"

namespace ks::inline engine {

inline constexpr int kDrawLayers = 32;

/// One pass's point of view, as plain numbers.
struct View {
  Mat4 viewProjection{1.f};
  Frustum frustum;
  Vec3 eye{0.f};  ///< Distances are measured from here; in a shadow pass it is still the camera's place.
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  LayerBits layers = kAllLayers;
  std::array<float, kDrawLayers> layerDistances{};  ///< 0 is no limit.
  /// Multiplies distances before detail is chosen by them. At 0 everything counts as near.
  float distanceScale = 1;
  /// Multiplies them once more where a renderer picks between its model and a cheaper one. A shadow shows
  /// only an outline, so its pass takes the cheaper model sooner.
  float modelDistanceScale = 1;
  bool castersOnly = false;
  std::optional<Sight> sight;  ///< Of a camera that films a subject, in the passes that show colour.
};

}  // namespace ks::inline engine
