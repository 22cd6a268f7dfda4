/*
 * Keeps one bike standing in the showroom and replaces it when the catalogue's choice changes.
 * ShowBike creates the model, sets it up as owned or as merely on offer, places it, and then
 * announces first which parts can be customised and afterwards the new controller. OnFixedUpdate
 * holds the bike on its spot through its inputs and body constraints. currentVehicleBase_ is the
 * catalogue entry, while currentBike_ and currentController_ belong to the model made from it, so
 * the three are meant to change together.
 */
#include "garage/showroom/garage_manager.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/looks/player_custom_listenner.h"
#include "data/hub/data_manager.h"
#include "engine/physics/rigidbody.h"

namespace ks::garage {
namespace {

using Connecter = bike::ArcadeBikeControlConnecter;
using data::DataManager;
using data::VehicleBase;

}  // namespace

void GarageManager::OnWake() {
  data::ItemDatas<VehicleBase>::OnChanged->Add(this, &GarageManager::ShowBike);
  VehicleBase::OnUpgradeChanged->Add(this, [this](Ref<data::UpgradeItem>) {
    if (fxOnUpgrade) fxOnUpgrade->Emit(1);
  });
}

// Shows the first bike without waiting for a change. If an event has already brought it, ShowBike
// drops the repeat.
void GarageManager::OnStart() { ShowBike(DataManager::VehicleDatas()->Current()); }

void GarageManager::StateChanged(GarageState state) {
  const bool startsCustomising = state == GarageState::CustomVehicle || state == GarageState::CustomBiker;
  // Only the two states that open customising count; the single parts entered after them do not
  // select anew.
  if (startsCustomising && currentVehicleBase_) SetCurrentOption(*currentVehicleBase_);
}

// Points the catalogues of looks at what this bike wears, so that their current entries match it.
// A bike that is not owned leaves them alone.
void GarageManager::SetCurrentOption(VehicleBase& bike) {
  if (!bike.isOwner) return;
  const auto select = [](auto catalogue, const data::SpecialItem* slot) {
    // A slot the bike does not have is null, and its catalogue then keeps its present choice.
    if (slot) catalogue->SetCurrentId(slot->templateName);
  };
  select(DataManager::CharacterDatas(), bike.CharacterMain());
  select(DataManager::CharacterFriendDatas(), bike.CharacterFriend());
  select(DataManager::BodyColorDatas(), bike.Paint());
  select(DataManager::SmokeColorDatas(), bike.SmokeColor());
  select(DataManager::TireTextureDatas(), bike.TireTexture());
  select(DataManager::UnderglowDatas(), bike.UnderglowColor());
}

void GarageManager::Redress() {
  if (currentBike_) currentVehicleBase_->SetOptionsChanged(*currentBike_);
}

void GarageManager::ShowBike(Ref<VehicleBase> bike) {
  // Choosing the bike already on show must not build it again, which would throw away the model
  // and repeat the effect.
  if (!bike || bike == currentVehicleBase_) return;
  currentVehicleBase_ = bike;
  const TemplateRef model = bike->GetTemplate();
  if (!model)
    return Log::Error("[GARAGE] The model template of {} was not found; check the bike catalogue", bike->id);

  // At once, or its body would shove the new one off the spot.
  if (currentBike_) currentBike_->DestroyNow();
  currentBike_ = model->Instantiate({.parent = vehicleSpot});
  currentController_ = currentBike_->Get<bike::ICharacterController>();
  currentController_->SetupDefault();
  if (bike->isOwner) {
    SetUpOwnedBike(*bike);
  } else {
    // A bike on offer stands at full health, with no saved state and no upgrade listener, so the
    // screen does not ask for its repair.
    bike::VehicleStatsComponent& stats = currentController_->VehicleStats();
    stats.maxHP = static_cast<float>(DataManager::GameConfig()->HealthPlayer());
    stats.SetHp(stats.maxHP);
    bike->SetOptionsChanged(*currentBike_);
  }
  // Being a child of the spot places the model; the physics body is given the same pose
  // explicitly.
  currentController_->MRigidbody().SetPosition(vehicleSpot->Position());
  currentController_->MRigidbody().SetRotation(vehicleSpot->GetRotation());

  // Comes before OnVehicleChanged, so whoever reacts to the new controller already finds the
  // allowed parts up to date.
  AnnounceCustomisations(false);
  currentController_->OnRepaired.Add(this, &GarageManager::Controller_OnRepaired);
  (*GarageStateManager::OnVehicleChanged)(*currentController_);
  if (fxOnChanged) fxOnChanged->Emit(1);
}

// Needs currentBike_ and currentController_ to be those of the new model already. Saved state
// exists only for controllers of the Connecter kind; others get their stats alone.
void GarageManager::SetUpOwnedBike(VehicleBase& bike) {
  const int health = DataManager::GameConfig()->HealthPlayer();
  bike.SetListener(*currentBike_, true);
  bike.SetOptionsChanged(*currentBike_);
  bike::VehicleStatsComponent& stats = currentController_->VehicleStats();
  stats.id = bike.id;
  stats.maxHP = static_cast<float>(health);

  const Ref<Connecter> connecter = currentController_.As<Connecter>();
  if (connecter) saver_.Load(*connecter);
  currentController_->ApplyStats(bike, true, health, 0);
  // Has to follow both the load and ApplyStats, as either may set the health. A bike left with
  // none is shown crashed.
  if (connecter && stats.Hp() <= 0.f) connecter->DoCrash(1.f);
}

// Announces a yes or no for each part instead of only the allowed ones, so that a no clears what
// the previous bike permitted. A model without the looks component gives no throughout.
void GarageManager::AnnounceCustomisations(bool ridersOnly) const {
  const Ref<bike::PlayerCustomListenner> looks = currentBike_->Get<bike::PlayerCustomListenner>();
  const auto& announce = *GarageStateManager::OnEnableVehicleCustom;
  announce(GarageState::CustomCharacter, looks && looks->IsCustomMainCharacter());
  announce(GarageState::CustomFriendCharacter, looks && looks->IsCustomFriendCharacter());
  if (ridersOnly) return;
  announce(GarageState::CustomBodyColor, looks && looks->IsCustomBodyColor());
  announce(GarageState::CustomBodyDecal, looks && looks->IsCustomBodyDecal());
  announce(GarageState::CustomLazangColor, looks && looks->IsCustomLazangColor());
  announce(GarageState::CustomSmokeColor, looks && looks->IsCustomSmokeParticle);
  announce(GarageState::CustomTireTexture, looks && looks->IsCustomtireTexture());
  announce(GarageState::CustomUnderglowColor, looks && looks->IsCustomUnderglow());
}

void GarageManager::Controller_OnRepaired(bike::ICharacterController& controller) {
  DataManager::VehicleDatas()->Current()->SetOptionsChanged(*currentBike_);
  // Comes after the looks are put back on, and before the rider parts are announced again, since
  // those answers are read from the model.
  controller.GetInputListenner().ResetBike();
  AnnounceCustomisations(true);
}

void GarageManager::OnFixedUpdate() {
  const Ref<Connecter> connecter = currentController_.As<Connecter>();
  if (!connecter) return;
  // Asked at every step but triggered only while the light is off, so it comes back on if
  // something turns it off.
  if (!connecter->bikeLights.FrontState()) connecter->headLightInputTrigger(true);

  // Free only to settle on its springs.
  Rigidbody& body = connecter->MRigidbody();
  // Height stays free while x, z and all rotation are locked. Set at every step, so a change made
  // elsewhere does not last.
  body.freezePosition = {.x = true, .z = true};
  body.freezeRotation = kAllAxes;

  bike::ArcadeBikeInputConnect& input = *connecter->input;
  const bool choosingSmoke =
      GarageStateManager::instance && GarageStateManager::instance->State() == GarageState::CustomSmokeColor;
  // While smoke is being chosen, throttle and brake are both held at full and the velocity is
  // zeroed, so the bike works its wheel without leaving the spot. A broken front wheel rules this
  // out, and the bike is held by its brakes instead.
  if (choosingSmoke && !connecter->bikeController->frontWheelBroken) {
    input.Acceleration = input.BrakeReverse = 1.f;
    body.SetVelocity(kZero);
  } else {
    connecter->bikeController->quickStop = true;
    input.HandBrake = input.FrontBrake = 1.f;
    // Clears the full throttle that the smoke preview leaves behind when the player moves on to
    // another part.
    input.Acceleration = input.BrakeReverse = 0.f;
  }
}

}  // namespace ks::garage
