#pragma once

#include "bike/effects/wear.h"
#include "data/bikes/bike_looks.h"
#include "engine/engine.h"

namespace ks::inline engine {
class Light;
class Projector;
}  // namespace ks::inline engine

namespace ks::bike {

/// Dresses a bike, from its catalogue entry and from whatever is being picked in the garage, and rusts it
/// as it loses health. A look whose target is unset is skipped.
class PlayerCustomListenner : public Component, public data::IBikeLooks, public Rusting {
 public:
  MaterialPtr bodyMaterial;
  std::string bodyColorParam;
  std::string bodyDecalParam;
  MaterialPtr lazangMaterial;
  std::string lazangColorParam;
  MaterialPtr tireMaterial;
  std::string tireTextureParam;
  Ref<ParticleSystem> smokeParticleSystem;  ///< The controller's rear tyre smoke, when unset.
  bool IsCustomSmokeParticle = true;
  Rgba currentCustomSmokeParticle = kClear;
  Ref<Light> UnderglowLight;
  Ref<Node> mainCharacterSpot;
  Ref<Node> friendCharacterSpot;
  Ref<Projector> projectorShadow;
  std::string currentID;
  std::string currentFriendID;

  bool IsCustomBodyColor() const { return bodyMaterial && !bodyColorParam.empty(); }
  bool IsCustomBodyDecal() const { return bodyMaterial && !bodyDecalParam.empty(); }
  bool IsCustomLazangColor() const { return lazangMaterial && !lazangColorParam.empty(); }
  bool IsCustomtireTexture() const { return tireMaterial && !tireTextureParam.empty(); }
  bool IsCustomUnderglow() const { return static_cast<bool>(UnderglowLight); }
  bool IsCustomMainCharacter() const { return static_cast<bool>(mainCharacterSpot); }
  bool IsCustomFriendCharacter() const { return static_cast<bool>(friendCharacterSpot); }

  void OnBodyColorChanged(Ref<data::PaintBase> item) override;
  /// Hexadecimal, without "#".
  void OnBodyColorChanged(std::string_view colorHTML) override;
  void OnBodyDecalChanged(Ref<data::DecalBase> item) override;
  void OnLazangColorChanged(Ref<data::PaintBase> item) override;
  void OnTireTextureChanged(Ref<data::DecalBase> item) override;
  void OnSmokeColorChanged(Ref<data::PaintBase> item) override;
  void OnUnderglowChanged(Ref<data::PaintBase> item) override;
  void OnCharacterMainChanged(Ref<data::CharacterData> item) override;
  void OnCharacterFriendChanged(Ref<data::CharacterData> item) override;
  /// Seats any model, whoever is there.
  void OnCharacterMainChanged(const TemplateRef& model);

  void OnHpChanged(float, float percent) { SetRusty(percent, true); }
  /// `value` is the share of health that is left.
  void SetRusty(float value, bool force) { Rust(1.f - value, force); }

  /// The contact shadow shows above the lowest tier, unless the underglow does.
  void UpdateShadow();
  bool IsUnderglowActive() const;
  void ProjectorShadowEnable(bool v);
  void UnderglowEnable(bool v);
  void DestroyUnderLight();
  void ClearCharacters();

 private:
  void OnWake() override;
};

}  // namespace ks::bike
