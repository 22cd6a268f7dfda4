#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/bikes/vehicle_data.h"
#include "data/cosmetics/characters.h"
#include "data/cosmetics/cosmetics.h"

namespace ks::data {

inline constexpr std::string_view kBodyColorSlot = "body-color";
inline constexpr std::string_view kSmokeColorSlot = "smoke-color";
inline constexpr std::string_view kBodyDecalSlot = "body-decal";
inline constexpr std::string_view kLazangColorSlot = "lazang-color";
inline constexpr std::string_view kTireTextureSlot = "tire-texture";
inline constexpr std::string_view kUnderglowColorSlot = "underglow-color";
inline constexpr std::string_view kCharacterMainSlot = "character-main";
inline constexpr std::string_view kCharacterFriendSlot = "character-friend";

inline constexpr std::string_view kTopSpeedUpgrade = "top_speed";
inline constexpr std::string_view kAccelerationUpgrade = "acceleration";
inline constexpr std::string_view kBrakeUpgrade = "brake";
inline constexpr std::string_view kNitroUpgrade = "nitro";

/// A bike of the catalogue.
class VehicleBase : public VehicleData {
 public:
  using UpgradeDelegate = Signal<Ref<UpgradeItem>>;
  /// Raised after an upgrade was bought.
  static inline Global<UpgradeDelegate> OnUpgradeChanged;

  std::string resoucePath = "Vehicles";

  /// At "folder/id".
  TemplateRef GetTemplate() const;
  /// At "folder/ID_thumb", the id in upper case.
  SpriteRef Thumbnail() const;

  /// None when the bike has no such upgrade.
  Ref<UpgradeItem> GetUpgrade(std::string_view upgradeId) { return FindById(upgrade, upgradeId); }
  // These four log an error when theirs is missing.
  Ref<UpgradeItem> TopSpeed() { return FixedUpgrade(kTopSpeedUpgrade, "top_speed NULL or EMPTY"); }
  Ref<UpgradeItem> Acceleration() { return FixedUpgrade(kAccelerationUpgrade, "acceleration NULL or EMPTY"); }
  Ref<UpgradeItem> Brake() { return FixedUpgrade(kBrakeUpgrade, "handling NULL or EMPTY"); }
  Ref<UpgradeItem> Nitro() { return FixedUpgrade(kNitroUpgrade, "nitro NULL or EMPTY"); }
  float TopSpeedValue() { return TopSpeed()->CurrentValue(); }  ///< km/h.
  float AccelerationValue() { return Acceleration()->CurrentValue(); }
  float BrakeValue() { return Brake()->CurrentValue(); }
  float NitroValue() { return Nitro()->CurrentValue(); }  ///< Seconds.
  int TotalUpgradeLevel() const;
  int TotalMaxUpgradeLevel() const;
  bool IsUpgradeMax() const { return TotalUpgradeLevel() >= TotalMaxUpgradeLevel(); }
  void SetUpgradeChanged(Ref<UpgradeItem> item) const { (*OnUpgradeChanged)(item); }

  // The slots; null for one that the bike lacks. Choose an item by writing its id to `templateName`.
  SpecialItem* Paint() { return FindById(specialList, kBodyColorSlot); }
  SpecialItem* SmokeColor() { return FindById(specialList, kSmokeColorSlot); }
  SpecialItem* BodyDecal() { return FindById(specialList, kBodyDecalSlot); }
  SpecialItem* LazangPaint() { return FindById(specialList, kLazangColorSlot); }
  SpecialItem* TireTexture() { return FindById(specialList, kTireTextureSlot); }
  SpecialItem* UnderglowColor() { return FindById(specialList, kUnderglowColorSlot); }
  SpecialItem* CharacterMain() { return FindById(specialList, kCharacterMainSlot); }
  SpecialItem* CharacterFriend() { return FindById(specialList, kCharacterFriendSlot); }

  // The item that each slot names; none until the hub has loaded. An owned bike's item becomes owned.
  /// Also none for a bike not owned whose slot holds colour text.
  Ref<PaintBase> PaintTemplate();
  Ref<data::SmokeColor> SmokeColorTemplate();
  Ref<DecalBase> BodyDecalTemplate();
  Ref<LazangColor> LazangPaintTemplate();
  Ref<data::TireTexture> TireTextureTemplate();
  Ref<data::UnderglowColor> UnderglowColorTemplate();
  Ref<CharacterData> CharacterMainTemplate();
  Ref<CharacterDataFriend> CharacterFriendTemplate();

  /// Replaces a rider that has no model by the first one.
  void ValidateOptions();
  /// Dresses the model `go` through its IBikeLooks.
  void SetOptionsChanged(Node& go);
  /// Switches every ICatalogueListener on `go`.
  void SetListener(Node& go, bool value) const;

 private:
  Ref<UpgradeItem> FixedUpgrade(std::string_view upgradeId, std::string_view complaint);
};

}  // namespace ks::data
