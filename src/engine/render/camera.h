#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace ks::inline engine {

/// Looks along its node's +z. Every enabled camera with a target draws into it each frame; of the others, the
/// main camera fills the screen.
class Camera : public Component {
 public:
  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearClipPlane = 0.3f;
  float farClipPlane = 2500;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view, in metres.
  Vec2 lensShift{0, 0};        ///< Moves the picture's centre, in half screens, without turning the camera.
  LayerBits cullingMask = kAllLayers;
  std::array<float, kDrawLayers> layerCullDistances{};  ///< Metres; 0 is no limit.
  std::optional<Rgba> background;                       ///< In place of the sky and haze. May be transparent.
  bool shadows = true;                                  ///< Only the main camera has any.
  float shadowDistance =
      kInfinity;      ///< Caps the tier's radius of sharp shadows; less is sharper, for a close-up.
  TexturePtr target;  ///< From Texture::CreateTarget.
  int depth = 0;      ///< The highest becomes the main camera.
  /// What it films, which things drawn to fade from sight must leave in view. Set by a camera brain.
  std::optional<Vec3> subject;
  float subjectReach = 0;  ///< Metres round the subject that belong to it.

  /// Of the enabled cameras without a target, the one of greatest depth; of those, the last enabled.
  static Ref<Camera> Main();

  /// The size in pixels of what it draws into.
  Vec2 PixelSize() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  View MakeView() const;

  /// x and y from 0 to 1 across the view, y up; z is the distance in front, negative behind.
  Vec3 WorldToViewportPoint(Vec3 point) const;
  /// The same in pixels.
  Vec3 WorldToScreenPoint(Vec3 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::inline engine
