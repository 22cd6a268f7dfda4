#pragma once

#include "bike/camera/camera_input.h"
#include "bike/character/character_controller.h"
#include "world/seams/gameplay_seam.h"

namespace ks::inline engine {
class InputAction;
class InputActions;
}  // namespace ks::inline engine

namespace ks::flow {

class PlayerMobileControlInput;
class UIMobileController;

/// Carries the player's wishes to the bike and to the game. The axes always come from the on-screen controls,
/// which held keys press; the action asset's keys and the extra buttons share one handler each.
class PlayerInputController : public Component {
 public:
  static constexpr std::string_view kActionAsset = "input/PlayerInputActions.json";

  /// After the bike has been told to boost.
  static inline Global<Signal<>> OnActiveNitro;
  static inline Global<Signal<int /*charges*/>> OnGetNitroByAds;
  static inline Global<Signal<bool /*isAtFullSpeed*/>> OnSlowMotion;
  static inline Global<Signal<>> OnDoTeleport;
  static inline Global<Signal<>> OnRepairBike;
  /// After the bike has been told to reset.
  static inline Global<Signal<>> OnResetBike;
  // The floors below hear these.
  static constexpr auto& OnChangeCamera = bike::CameraInput::OnChangeCamera;
  static constexpr auto& SkipMisson = world::GameplaySeam::SkipMisson;
  static constexpr auto& Orbit = bike::CameraInput::Orbit;

  /// Seconds from the first input on a damaged bike to the offer of a repair.
  float delayToShowCrashPopup = 5.f;

  // Without a controller in the scene, these three do nothing.
  static void Enable(bool b);
  static void SetListenner(bike::ICharacterController& controller);
  static void SetListenner(bike::IVehicleInputListenner& inputListenner);
  /// None takes the keys away as well.
  static void SetMobileInput(Ref<PlayerMobileControlInput> set);

  bool IsReady() const;

 private:
  using Handler = void (PlayerInputController::*)();

  void OnWake() override;
  void OnStart() override { Init(); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void SetKeysAttached(bool attached);
  void HandOutTriggers(PlayerMobileControlInput& set);
  void WriteAxes(UIMobileController& layout);
  void UpdateCrashPopupDelay();
  void HeadLightStageChanged(bool on);

  void NOS();
  void HeadLight();
  void TurnLight();
  void Jump();
  void DoRagdoll();
  void ResetBike();
  void SlowMotion() { (*OnSlowMotion)(Time::Scale() == 1.f); }
  void ChangeCamera() { (*OnChangeCamera)(); }
  void Teleport() { (*OnDoTeleport)(); }
  void RepairBike() { (*OnRepairBike)(); }
  void DoSkipMission();

  static inline Global<Ref<PlayerInputController>> instance_;
  static inline Global<Ref<PlayerMobileControlInput>> mobileInput_;

  std::shared_ptr<InputActions> inputs_;
  Ref<bike::IVehicleInputListenner> inputListenner_;
  Ref<bike::ICharacterController> controller_;
  bool isEnable_ = false;
  float delayToShowCrashPopupleft_ = 5.f;
  bool startDelay_ = false;
};

}  // namespace ks::flow
