/*
 * Passes the player's input on to the bike and the game. Each frame OnUpdate copies the on-screen
 * axes into the bike's listener, while a press of a key or button runs a handler that calls the
 * listener, raises a global signal or does both. The static functions reach the one live
 * controller through instance_. A bike has to be set after that controller has woken, but
 * on-screen controls may come earlier, since they are kept until OnStart hands them their
 * triggers. The update also times the repair offer for a damaged bike.
 */
#include "flow/input/player_input_controller.h"

#include "engine/core/assets.h"
#include "engine/input/input_actions.h"
#include "flow/gameplay/player.h"
#include "flow/input/player_mobile_control_input.h"
#include "foundation/state/game_state_manager.h"
#include "widgets/popup_message.h"

namespace ks::flow {
namespace {

constexpr float kSteeringDeadZone = 0.05f;

// Steering is signed, so its size is added: a full turn to one side, -1, would otherwise cancel a
// full throttle of 1 and look like no input.
bool HasAnyInput(const bike::IVehicleInputListenner& sink) {
  return sink.ForwardInput() + sink.BackInput() + std::abs(sink.HorizontalInput()) + sink.HandBrakeInput() +
             sink.FrontBrakeInput() + sink.WheelieInput() >
         0.f;
}

}  // namespace

void PlayerInputController::OnWake() {
  instance_ = this;
  inputs_ = Assets::RequireJson(kActionAsset, InputActions::FromJson);
}

// The actions are shared, so they are switched off before this reference is dropped. From then on
// IsReady is false, and only OnWake loads them again.
void PlayerInputController::OnDisable() {
  if (inputs_) inputs_->SetEnabled(false);
  inputs_.reset();
}

// Only the current instance clears the controls, so an old controller destroyed late does not take
// them from its successor.
void PlayerInputController::OnDestroy() {
  if (*instance_ == this) mobileInput_ = nullptr;
}

// The flag is needed besides the actions, because on-screen buttons call the handlers directly and
// are stopped only by IsReady.
void PlayerInputController::Enable(bool b) {
  if (!instance_) return;
  instance_->isEnable_ = b;
  if (instance_->inputs_) instance_->inputs_->SetEnabled(b);
}

void PlayerInputController::SetListenner(bike::ICharacterController& controller) {
  if (!instance_) return;
  instance_->controller_ = controller;
  SetListenner(controller.GetInputListenner());
  // The bike reports its light back, so the button shows the bike's state and not merely that it
  // was pressed.
  controller.GetInputListenner().headLightStateChanged.Add(&**instance_,
                                                           &PlayerInputController::HeadLightStageChanged);
}

void PlayerInputController::SetListenner(bike::IVehicleInputListenner& inputListenner) {
  if (instance_) instance_->inputListenner_ = inputListenner;
}

void PlayerInputController::SetMobileInput(Ref<PlayerMobileControlInput> set) {
  // Stored before the instance is tested, so a controller that starts later finds the controls in
  // Init.
  mobileInput_ = set;
  if (!instance_) return;
  if (set) {
    instance_->Init();
  } else {
    instance_->SetKeysAttached(false);
  }
}

bool PlayerInputController::IsReady() const {
  return isEnable_ && inputs_ && inputListenner_ && inputListenner_->InstanceReady();
}

void PlayerInputController::Init() {
  SetKeysAttached(true);
  if (mobileInput_) HandOutTriggers(**mobileInput_);
}

// One table serves both directions, so whatever is attached is later detached with the same action
// and handler. An action added here needs no second entry for its removal.
void PlayerInputController::SetKeysAttached(bool attached) {
  struct Binding {
    std::string_view map, action;
    Handler handler;
  };
  static constexpr Binding kBindings[] = {
      {"Vehicle", "NOS", &PlayerInputController::NOS},
      {"Vehicle", "HeadLight", &PlayerInputController::HeadLight},
      {"Vehicle", "TurnLight", &PlayerInputController::TurnLight},
      {"Vehicle", "ResetBike", &PlayerInputController::ResetBike},
      {"Camera", "ChangeCamera", &PlayerInputController::ChangeCamera},
      {"Optional", "SlowMotion", &PlayerInputController::SlowMotion},
      {"Vehicle", "Jump", &PlayerInputController::Jump},
      {"Vehicle", "Ragdoll", &PlayerInputController::DoRagdoll},
  };
  // OnDisable may have dropped the actions before the on-screen controls are withdrawn.
  if (!inputs_) return;
  for (const Binding& binding : kBindings) {
    InputAction& action = (*inputs_)[binding.map][binding.action];
    if (attached) {
      action.Attach(this, binding.handler);
    } else {
      action.Detach(this, binding.handler);
    }
  }
}

void PlayerInputController::HandOutTriggers(PlayerMobileControlInput& set) {
  // The buttons can outlive this controller, so each callback holds a reference and tests it at
  // the press.
  const auto bind = [self = Ref(this)](Handler handler) -> Callback {
    return [self, handler] {
      if (self) std::invoke(handler, *self);
    };
  };
  // The click listeners are added to the buttons and do not replace each other. Without this a
  // second hand-out would run a handler twice for one press.
  set.ClearAllListener();
  set.SetTriggers({
      .nitro = bind(&PlayerInputController::NOS),
      .nitroByAds = [](int charges) { (*OnGetNitroByAds)(charges); },
      .slowMotion = bind(&PlayerInputController::SlowMotion),
      .teleport = bind(&PlayerInputController::Teleport),
      .changeCamera = bind(&PlayerInputController::ChangeCamera),
      .turnLight = bind(&PlayerInputController::TurnLight),
      .headLight = bind(&PlayerInputController::HeadLight),
      .resetBike = bind(&PlayerInputController::ResetBike),
      .skipMission = bind(&PlayerInputController::DoSkipMission),
      .repairBike = bind(&PlayerInputController::RepairBike),
      .jump = bind(&PlayerInputController::Jump),
      .ragdoll = bind(&PlayerInputController::DoRagdoll),
  });
  set.HeadLightStageChanged(false);
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the set of triggers owns every callback.
}

// The axes are written first, because the crash delay reads them back from the listener to see
// whether there is input.
void PlayerInputController::OnUpdate() {
  if (!IsReady()) return;
  if (mobileInput_ && mobileInput_->current) WriteAxes(*mobileInput_->current);
  if (controller_) UpdateCrashPopupDelay();
}

void PlayerInputController::WriteAxes(UIMobileController& layout) {
  bike::IVehicleInputListenner& sink = *inputListenner_;
  sink.SetForwardInput(UIMobileController::InputOf(layout.gasButton));
  sink.SetBackInput(UIMobileController::InputOf(layout.reverseButton));
  const float steering = layout.GetHorizontaInput();
  sink.SetHorizontalInput(steering);
  // The raw value is -1, 0 or 1: steering of 0.3 gives 1, -0.3 gives -1, and 0.04 is inside the
  // dead zone and gives 0. The smooth value above is passed on without a dead zone.
  sink.SetRawHorizontalInput(std::abs(steering) > kSteeringDeadZone ? std::copysign(1.f, steering) : 0.f);
  sink.SetFrontBrakeInput(UIMobileController::InputOf(layout.stoppieButton));
  sink.SetWheelieInput(UIMobileController::InputOf(layout.wheelieButton));
  sink.SetHandBrakeInput(UIMobileController::InputOf(layout.driftButton));
}

// Counts down from the first input on a damaged bike to the repair offer. Only an undamaged bike
// refills the time, so a declined offer does not start the full delay again.
void PlayerInputController::UpdateCrashPopupDelay() {
  if (!controller_->VehicleStats().IsDamaged()) {
    startDelay_ = false;
    delayToShowCrashPopupleft_ = delayToShowCrashPopup;
    return;
  }
  // Once set it holds, so the countdown goes on even if the player lets go of the controls.
  startDelay_ = startDelay_ || HasAnyInput(*inputListenner_);
  if (!startDelay_) return;
  delayToShowCrashPopupleft_ -= Time::Delta();
  if (delayToShowCrashPopupleft_ > 0.f) return;
  // It stays run out, so that any further input brings the offer back.
  startDelay_ = false;
  Player::RequestCrashUp(*controller_);
}

void PlayerInputController::HeadLightStageChanged(bool on) {
  if (mobileInput_) mobileInput_->HeadLightStageChanged(on);
}

void PlayerInputController::NOS() {
  // The keys are live from the start count on, but nitro is for the ride: like the on-screen button, a press
  // outside Play neither arms the boost for "GO!" nor costs a charge.
  if (!IsReady() || foundation::GameStateManager::CurrentState() != foundation::GameState::Play) return;
  // The bike has to hear of the press before the signal goes out, because Player::OnActiveNitro
  // asks it whether this press was taken.
  inputListenner_->NOSTrigger();
  (*OnActiveNitro)();
}

void PlayerInputController::HeadLight() {
  if (IsReady()) inputListenner_->headLightInputTrigger(false);
}

void PlayerInputController::TurnLight() {
  if (IsReady()) inputListenner_->turnLightInputTrigger();
}

void PlayerInputController::Jump() {
  if (IsReady()) inputListenner_->JumpTrigger();
}

void PlayerInputController::DoRagdoll() {
  if (IsReady()) inputListenner_->RagdollTrigger();
}

// Unlike the other handlers that reach the bike, this one does not ask IsReady, so the on-screen
// button works while input is disabled. The signal follows the reset and is raised even without a
// bike.
void PlayerInputController::ResetBike() {
  if (inputListenner_) inputListenner_->ResetBike();
  (*OnResetBike)();
}

// The signal goes out only on OK; CANCEL has no action of its own.
void PlayerInputController::DoSkipMission() {
  widgets::PopupMessage::Show(
      "QUIT", "DO YOU WANT TO QUIT MISSION?", "OK", [] { (*SkipMisson)(); }, "CANCEL");
}

}  // namespace ks::flow
