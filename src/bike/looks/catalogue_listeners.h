#pragma once

#include "bike/effects/wear.h"
#include "data/bikes/bike_looks.h"
#include "data/bikes/vehicle_base.h"
#include "engine/engine.h"

/// Components that each make a model follow one catalogue.
namespace ks::bike {

template <class Item>
class CatalogueListener : public Component {
 public:
  bool IsListener() const { return isListener_; }
  /// Switching it on twice hears each change twice, which changes nothing more.
  void Listen(bool value) {
    if (isListener_ && !value)
      data::ItemDatas<Item>::OnChanged->Remove(this, &CatalogueListener::OnDataChanged);
    isListener_ = value;
    if (value) data::ItemDatas<Item>::OnChanged->Add(this, &CatalogueListener::OnDataChanged);
  }
  /// Nothing for no item, or for the one that is already on.
  void OnDataChanged(Ref<Item> item) {
    if (item && item != applied_) Apply(*item, std::exchange(applied_, item));
  }

 protected:
  virtual void Apply(Item& item, Ref<Item> previous) = 0;

  Ref<Item> applied_;

 private:
  bool isListener_ = false;
};

/// Paints a list of materials, and flashes them when the bike is upgraded.
class PaintDatasListener : public CatalogueListener<data::PaintBase>,
                           public data::ICatalogueListener,
                           public Rusting {
 public:
  std::string colorName;
  std::vector<MaterialPtr> materials;
  Rgba currentColor;
  Rgba colorDefault;
  std::string textureName{property::kTexture};

  void SetIsListener(bool value) override { Listen(value); }
  void SetRusty(float value, bool force) { Rust(value, force); }
  void FlashColor();
  void OnUpgradeChanged(Ref<data::UpgradeItem> item);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override { SetRusty(0.f, true); }
  void Apply(data::PaintBase& item, Ref<data::PaintBase> previous) override;
  void EndFlash();
  Tween Fade(const MaterialPtr& material, Rgba to, float duration);
};

/// Replaces the wheel models.
class WheelDatasListener : public CatalogueListener<data::WheelBase>,
                           public data::ICatalogueListener,
                           public Rusting {
 public:
  std::vector<Ref<Node>> wheelPosList;
  std::vector<Ref<Node>> objectList;

  void SetIsListener(bool value) override { Listen(value); }
  void SetRusty(float value, bool force) { Rust(value, force); }

 private:
  void OnApplicationQuit() override { SetRusty(0.f, true); }
  void Apply(data::WheelBase& item, Ref<data::WheelBase> previous) override;
};

class GlassDatasListener : public CatalogueListener<data::GlassBase> {
 public:
  std::vector<Ref<Renderer>> renderList;
  std::string colorName;
  Rgba colorDefault;
  std::string textureName{property::kTexture};
  std::vector<MaterialPtr> materials;

 private:
  void Apply(data::GlassBase& item, Ref<data::GlassBase> previous) override;
};

/// Shows the catalogue's current bike below its node.
class VehicleDatasListener : public CatalogueListener<data::VehicleBase> {
 public:
  Ref<Node> currentGO;
  bool isOwner = false;  ///< Dresses also a bike that the player does not own.

 private:
  void OnWake() override;
  void Apply(data::VehicleBase& item, Ref<data::VehicleBase> previous) override;
};

}  // namespace ks::bike
