#pragma once

#include <optional>

#include "engine/scene/screen.h"
#include "engine/ui/ui_rect.h"

namespace ks::inline engine {

/// The root of a tree of widgets. On the screen it sizes its rectangle to fill it. Below another canvas it
/// only lifts its subtree out of the parent's order and masks.
class Canvas final : public UiComponent {
 public:
  enum class Space {
    Screen,
    World,  ///< A label that faces the camera at the node's position; the node's scale is metres a unit.
  };
  /// The world scale that a screen canvas gives its node.
  static constexpr float kWorldUnitsPerUnit = 0.01f;

  Space space = Space::Screen;
  int sortingOrder = 0;  ///< Higher is on top. All world canvases lie under all screen canvases.
  Vec2 referenceSize{1920.f, 1080.f};
  /// 0 keeps the reference width, 1 the height. Without it the whole reference size always fits.
  std::optional<float> matchWidthOrHeight;
  /// While it is enabled, fingers reach nothing below it and the game sees no keys or tilt.
  bool takesAllInput = false;
  float maxDistance = 250.f;  ///< Metres at which a world canvas has faded out.

  /// Pixels a canvas unit.
  float ScaleFactor() const;
  bool IsNested() const;
  /// Follows the screen's size. The engine does this every frame.
  void FitScreen();

 private:
  void OnWake() override { FitScreen(); }
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades or locks everything on and below its node.
class CanvasGroup final : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;  ///< False lets fingers through.
};

/// Cuts what is below its node to its rectangle, for eyes and fingers alike.
class RectMask final : public UiComponent {};

}  // namespace ks::inline engine
