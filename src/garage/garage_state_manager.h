#pragma once

#include "bike/character/character_controller.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::garage {

/// `CustomVehicle` and `CustomBiker` are passed through on the way to their first tab.
KS_ENUM(GarageState, None = -1, Free, CustomBodyColor, CustomBodyDecal, CustomTireTexture, CustomLazangColor,
        CustomSmokeColor, CustomUnderglowColor, CustomCharacter, CustomFriendCharacter, Upgrade,
        CustomVehicle, CustomBiker, CustomItemPack);

/// Which part of the garage the player is looking at. Any change of the game's state puts it back to None.
class GarageStateManager : public Component {
 public:
  using OnGarageStateChangedDelegate = Signal<GarageState, GarageState>;  ///< (current, last)
  using OnEnableVehicleCustomDelegate = Signal<GarageState, bool>;
  using OnVehicleChangedDelegate = Signal<bike::ICharacterController&>;

  static inline Global<Ref<GarageStateManager>> instance;
  static inline Global<OnGarageStateChangedDelegate> OnStateChanged;
  /// Whether the showroom's bike can be customised in that way.
  static inline Global<OnEnableVehicleCustomDelegate> OnEnableVehicleCustom;
  /// The showroom has a new bike.
  static inline Global<OnVehicleChangedDelegate> OnVehicleChanged;

  GarageState State() const { return state_; }
  GarageState LastState() const { return lastState_; }
  static void SetState(GarageState state);
  void Init() { Enter(GarageState::Free); }

 private:
  void OnWake() override;
  void Enter(GarageState state);

  GarageState state_ = GarageState::None;
  GarageState lastState_ = GarageState::None;
};

/// Enters a state when the toggle on its node is switched on.
class GarageManagerSetStateByToggle : public Component {
 public:
  GarageState state = GarageState::Free;

 private:
  void OnWake() override;
};

}  // namespace ks::garage
