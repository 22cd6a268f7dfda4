#pragma once

#include "bike/connector/arcade_bike_hp_saver.h"
#include "garage/garage_state_manager.h"

namespace ks::inline engine {
class ParticleSystem;
}

namespace ks::garage {

/// The showroom. It shows whichever bike the catalogue announces, and keeps it on its spot.
class GarageManager : public Component {
 public:
  Ref<Node> vehicleSpot;
  Ref<ParticleSystem> fxOnChanged;  ///< Both optional.
  Ref<ParticleSystem> fxOnUpgrade;

  Ref<Node> CurrentBike() const { return currentBike_; }
  /// Bind the garage's state changes to this.
  void StateChanged(GarageState state);
  /// Makes the looks that an owned bike wears current in their catalogues, all but decal and rims.
  void SetCurrentOption(data::VehicleBase& bike);
  /// Takes off whatever was only being tried on.
  void Redress();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFixedUpdate() override;

  void ShowBike(Ref<data::VehicleBase> bike);
  void SetUpOwnedBike(data::VehicleBase& bike);
  void AnnounceCustomisations(bool ridersOnly) const;
  void Controller_OnRepaired(bike::ICharacterController& controller);

  Ref<Node> currentBike_;
  Ref<data::VehicleBase> currentVehicleBase_;
  Ref<bike::ICharacterController> currentController_;
  bike::ArcadeBikeHPSaver saver_;
};

}  // namespace ks::garage
