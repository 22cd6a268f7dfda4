#pragma once

#include "garage/item_tile.h"

namespace ks::garage {

/// One cell of the garage's lists.
class UIGarageItemBase : public ItemTile {
 public:
  using OnSelectedDelegate = std::function<void(UIGarageItemBase& cell)>;

  float contentScaleOnSelected = 1.1f;
  float contentScaleOnUnSelected = 0.9f;
  Ref<Node> contentOnSelected;  ///< Optional.
  Ref<Image> background;
  Ref<Image> backgroundRank;
  OnSelectedDelegate OnSelected;
  Signal<> onFilled;  ///< For whatever else a template shows of the item.

  /// Given any item, names the node after the one that the cell holds.
  virtual void Init(Ref<ItemData> item);
  void Fill() override;
  virtual void Clean();

 protected:
  virtual void FillPicture() = 0;

 private:
  void OnWake() override;
  void AnimateSelection(bool selected) override;
  void ReportSelection() override;
};

class UIGarageVehicleItem : public UIGarageItemBase {
 public:
  Ref<Text> rank;
  Ref<Image> rankImage;

 private:
  void FillPicture() override;
};

class UIGarageCharacterItem : public UIGarageItemBase {
  void FillPicture() override;
};

class UIGaragePaintItem : public UIGarageItemBase {
  void FillPicture() override;
};

class UIGarageDecalItem : public UIGaragePaintItem {};
class UIGarageItemPackItem : public UIGaragePaintItem {};

}  // namespace ks::garage
