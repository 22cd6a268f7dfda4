#pragma once

#include "garage/shop.h"

namespace ks::garage {

/// What the cells of the garage's lists and the cards of its carousels share: an item's picture with a
/// lock and a badge, which a tap selects.
class ItemTile : public Component {
 public:
  Ref<Node> contentTransform;  ///< What scales. On waking it becomes the first child.
  Ref<CanvasGroup> canvasGroup;
  Ref<Button> button;  ///< The first one on or below the tile, when unset.
  Ref<Image> thumbnail;
  Rgba lockColor{1.f, 1.f, 1.f, 0.5f};
  Ref<Node> lockMark;
  Ref<Node> badge;  ///< Points at something that the player can get now.
  std::string soundFxOnSelect;
  bool onlyUnlockedCanSelect = true;
  Ref<UiAnimator> animator;  ///< When set, its bool "IsSelected" shows the selection.
  Ref<ItemData> data;
  bool isSuggestion = true;  ///< The badge may show. Cleared by the first selection.

  virtual void Fill() = 0;
  bool IsSelected() const { return isSelected_; }
  /// A change reaches the item's own flag too.
  void SetSelected(bool selected);
  void SetAnimation(bool selected);
  void SetActive(bool active);
  /// The tap.
  void OnSelect();

 protected:
  void OnWake() override;
  /// Unselects the tile and shows its lock. Gives whether the player could get the item now.
  bool FillLock();
  virtual void AnimateSelection(bool selected) = 0;
  virtual void ReportSelection() = 0;
  void ScaleContent(bool selected, float selectedScale, float unselectedScale);

 private:
  bool isSelected_ = false;
};

}  // namespace ks::garage
