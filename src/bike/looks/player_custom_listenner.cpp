/*
 * Carries chosen looks onto a bike: colours and textures go into materials, smoke colour into a
 * particle system, riders onto seat nodes. OnWake subscribes the handlers to the catalogue's
 * change events, and a handler checks its target before writing to it. Underglow and contact
 * shadow are coupled, since UpdateShadow decides from the light node's active state, so that state
 * has to be set before it runs. The two stored ids remember which item was last seated from the
 * catalogue, which spares a second instantiation of the same rider.
 */
#include "bike/looks/player_custom_listenner.h"

#include "bike/character/vehicle_stats_component.h"
#include "bike/controller/bike_controller.h"
#include "device/quality/quality_manager.h"
#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "foundation/helpers/transform_extend.h"

namespace ks::bike {
namespace {

using namespace data;

// Item selects the event and Base the type that the handler receives, so SmokeColor can arrive as
// a plain PaintBase. Naming Base in the call also settles which overload of OnBodyColorChanged or
// OnCharacterMainChanged is meant.
template <class Item, class Base>
void Follow(PlayerCustomListenner& listener, void (PlayerCustomListenner::*look)(Ref<Base>)) {
  ItemDatas<Item>::OnChanged->Add(&listener, look);
}

// Empties the spot before filling it, so two models never share a seat. A null model just leaves
// the seat empty.
void Seat(Node& spot, const TemplateRef& model) {
  foundation::TransformExtend::ClearChild(spot);
  if (model) model->Instantiate({spot, spot.Position(), spot.GetRotation()});
}

// A null item changes nothing: the present rider and the stored id both stay. The id is written
// only once the model has been seated.
void SeatUnlessShown(Ref<Node> spot, Ref<CharacterData> item, std::string& shownId) {
  if (!spot || !item || item->id == shownId) return;
  Seat(*spot, item->GetTemplate());
  shownId = item->id;
}

}  // namespace

void PlayerCustomListenner::OnWake() {
  using Self = PlayerCustomListenner;
  Follow<PaintBase, PaintBase>(*this, &Self::OnBodyColorChanged);
  Follow<DecalBase, DecalBase>(*this, &Self::OnBodyDecalChanged);
  Follow<CharacterData, CharacterData>(*this, &Self::OnCharacterMainChanged);
  Follow<CharacterDataFriend, CharacterData>(*this, &Self::OnCharacterFriendChanged);
  Follow<LazangColor, PaintBase>(*this, &Self::OnLazangColorChanged);
  Follow<SmokeColor, PaintBase>(*this, &Self::OnSmokeColorChanged);
  Follow<TireTexture, DecalBase>(*this, &Self::OnTireTextureChanged);
  Follow<UnderglowColor, PaintBase>(*this, &Self::OnUnderglowChanged);
  // Health belongs to this one bike, so the handler goes on the stats component of the same node.
  // With a quarter of the health left, SetRusty passes 1 - 0.25 = 0.75 on to Rust.
  if (const auto stats = GetNode().Get<VehicleStatsComponent>())
    stats->OnHpChanged.Add(this, &Self::OnHpChanged);
  // The tier passed in is ignored because UpdateShadow reads the current one itself.
  device::QualityManager::OnQualityChanged->Add(this, [this](device::Quality) { UpdateShadow(); });
}

void PlayerCustomListenner::OnBodyColorChanged(Ref<PaintBase> item) {
  if (item && IsCustomBodyColor()) bodyMaterial->SetColor(bodyColorParam, item->color);
}

void PlayerCustomListenner::OnBodyColorChanged(std::string_view colorHTML) {
  // "FF8000" is parsed as "#FF8000". Text that does not parse yields no value, and the body keeps
  // its colour.
  const std::optional<Rgba> color = Rgba::Parse("#" + std::string(colorHTML));
  if (color && IsCustomBodyColor()) bodyMaterial->SetColor(bodyColorParam, *color);
}

void PlayerCustomListenner::OnBodyDecalChanged(Ref<DecalBase> item) {
  if (item && IsCustomBodyDecal()) bodyMaterial->SetTexture(bodyDecalParam, item->GetTexture());
}

void PlayerCustomListenner::OnLazangColorChanged(Ref<PaintBase> item) {
  if (item && IsCustomLazangColor()) lazangMaterial->SetColor(lazangColorParam, item->color);
}

void PlayerCustomListenner::OnTireTextureChanged(Ref<DecalBase> item) {
  if (!item || !IsCustomtireTexture()) return;
  // An item without a texture leaves the tyre as it was.
  if (TexturePtr texture = item->GetTexture()) tireMaterial->SetTexture(tireTextureParam, std::move(texture));
}

void PlayerCustomListenner::OnSmokeColorChanged(Ref<PaintBase> item) {
  if (!item) return;
  // Recorded before the particle system is looked up, so the choice is kept even when there is no
  // smoke to tint.
  currentCustomSmokeParticle = item->color;
  // The controller's smoke is a fallback: a system that is already set is never replaced, and one
  // found here stays in the field for later changes.
  if (const auto controller = GetNode().Get<BikeController>(); controller && !smokeParticleSystem) {
    smokeParticleSystem = controller->tireSmokeRear_ps;
  }
  if (!smokeParticleSystem) return;
  smokeParticleSystem->main.startColor = item->color;
  auto& keys = smokeParticleSystem->colorOverLifetime.keys;
  // Only the first key takes the new colour. It keeps its own alpha, so the smoke's starting
  // opacity in this gradient does not depend on the paint.
  if (!keys.empty()) keys.front().color = item->color.WithAlpha(keys.front().color.a);
}

void PlayerCustomListenner::OnUnderglowChanged(Ref<PaintBase> item) {
  if (!item) return;
  if (UnderglowLight) UnderglowLight->color = item->color;
  // An alpha of exactly 0 stands for no underglow and switches the light's node off. This has to
  // precede UpdateShadow, which would otherwise decide from the previous state.
  UnderglowEnable(item->color.a != 0.f);
  UpdateShadow();
}

void PlayerCustomListenner::OnCharacterMainChanged(Ref<CharacterData> item) {
  SeatUnlessShown(mainCharacterSpot, item, currentID);
}

void PlayerCustomListenner::OnCharacterFriendChanged(Ref<CharacterData> item) {
  SeatUnlessShown(friendCharacterSpot, item, currentFriendID);
}

void PlayerCustomListenner::OnCharacterMainChanged(const TemplateRef& model) {
  if (mainCharacterSpot) Seat(*mainCharacterSpot, model);
}

void PlayerCustomListenner::UpdateShadow() {
  ProjectorShadowEnable(!IsUnderglowActive() && device::QualityManager::Quality() > device::Quality::Low);
}

bool PlayerCustomListenner::IsUnderglowActive() const {
  // Without a light the answer is false, so a bike that has no underglow can still show its
  // shadow.
  return UnderglowLight && UnderglowLight->GetNode().IsActiveSelf();
}

void PlayerCustomListenner::ProjectorShadowEnable(bool v) {
  if (projectorShadow) projectorShadow->SetEnabled(v);
}

void PlayerCustomListenner::UnderglowEnable(bool v) {
  if (UnderglowLight) UnderglowLight->GetNode().SetActive(v);
}

void PlayerCustomListenner::DestroyUnderLight() {
  // The whole node goes, not just the component on it.
  if (projectorShadow) projectorShadow->GetNode().Destroy();
  if (UnderglowLight) UnderglowLight->GetNode().Destroy();
}

void PlayerCustomListenner::ClearCharacters() {
  for (const Ref<Node>& spot : {mainCharacterSpot, friendCharacterSpot}) {
    if (spot) Seat(*spot, nullptr);
  }
}

}  // namespace ks::bike
