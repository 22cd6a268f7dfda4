// The connector's life, its rider's state, and what it does each frame.
#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_controller.h"
#include "bike/rider/biker_animation_targets.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lens_flare.h"

namespace ks::bike {

using foundation::MissionType;

// Runs the connector from waking to destruction and ties the bike to its rider's state. Waking
// finds the ragdoll and hooks up the triggers; it has to come before Init, which may apply the
// camera mode through that ragdoll. SetState stores the new state, lets the bike react and then
// tells the listeners. Each frame refreshes the statistics, then the missions, and then does the
// work of the state it finds.
void ArcadeBikeControlConnecter::OnWake() {
  constexpr float kWillingFall = 0.5f;
  ragdollActivator = GetNode().Get<RagdollActivator>();
  autoResetTimeLeft_ = 0.f;
  ResetBike.Add(this, [this] { DoReset(false); });
  NOSTrigger.Add(this, &ArcadeBikeControlConnecter::NOSActive);
  JumpTrigger.Add(this, &ArcadeBikeControlConnecter::DoJump);
  RagdollTrigger.Add(this, [this] { DoCrash(kWillingFall); });
  instanceReady_ = true;
  if (ragdollActivator) ragdollActivator->onRagdollActivated.Add(this, [this] { OnCrash(*this); });
}

void ArcadeBikeControlConnecter::OnDestroy() {
  instanceReady_ = false;
  if (cameraController) cameraController->OnCameraChanged.RemoveAll(this);
  ResetBike.Clear();
  missionController_.reset();
}

void ArcadeBikeControlConnecter::Init(bool isPlayer) {
  // A mission controller set before Init is dropped here, so SetMissionController has to be called
  // afterwards.
  missionController_.reset();
  // Set before the dependencies are initialised, so that they can already read it from the
  // connector.
  vehicleStats->isPlayer = isPlayer;
  for (const auto& dependency : GetNode().GetAll<ICharacterStateDependency>()) dependency->Init(*this);

  const BikeReferences& references = bikeController->bikeReferences;
  if (const TemplateRef& icon = isPlayer ? minimapPlayer : minimapBot)
    icon->Instantiate({.parent = references.Rotator});
  references.ragdollActivator->onBikeReEnabled.Add(this, &ArcadeBikeControlConnecter::OnBikeReEnabled);
  if (!cameraController) return;
  cameraController->OnCameraChanged.Add(this, &ArcadeBikeControlConnecter::OnCameraChanged);
  // The event reports later changes only, so the present mode is applied by hand.
  OnCameraChanged(cameraController->Mode());
}

void ArcadeBikeControlConnecter::SetMissionController(std::shared_ptr<IMissionController> controller) {
  missionController_ = std::move(controller);
  if (!missionController_) return;
  missionController_->OnMissionRequest.Add(this,
                                           &ArcadeBikeControlConnecter::MissionController_OnMissionRequest);
  missionController_->OnSkipMission.Add(this, &ArcadeBikeControlConnecter::MissionController_OnSkipMission);
}

void ArcadeBikeControlConnecter::SetState(CharacterState state) {
  // Repeating a state is ignored and the listeners hear nothing, except for None, which goes
  // through again as a full reset.
  if (state == state_ && state != CharacterState::None) return;
  // Going from Running to Death leaves Running here, while going to None wipes the history as
  // well.
  lastState = state == CharacterState::None ? CharacterState::None : state_;
  state_ = state;
  // The bike reacts first, so listeners find the input and the body already changed.
  if (bikeController) ReactToState();
  OnStateChanged(state_, lastState);
}

// States not named here, Death among them, leave the bike as it is.
void ArcadeBikeControlConnecter::ReactToState() {
  if (state_ == CharacterState::Ready) {
    FreeBody();
    input->HandBrake = 1.f;
    bikeController->quickStop = false;
    input->BrakeReverse = 0.f;
    if (missionController_) missionController_->ResetMiniMission();
  } else if (state_ == CharacterState::Running) {
    bikeController->quickStop = false;
    FreeBody();
  } else if (state_ == CharacterState::Stop || state_ == CharacterState::FinishMission) {
    Stop(false);
    // In Stop, BrakeToAHalt sets this anew each frame. In FinishMission it stays set until Ready
    // or Running clears it.
    bikeController->quickStop = true;
  }
}

void ArcadeBikeControlConnecter::OnUpdate() {
  // Kept in a member because SetHandBrakeInput, which is called from outside the frame's work,
  // builds up its brake with it.
  deltaTime_ = Time::Delta();
  // Comes first, since the braking, the nitro and the drain below read the speed and the crash
  // flag it writes.
  UpdateStats(deltaTime_);
  // The copied pointer keeps the controller alive should the update itself replace or drop it.
  if (const auto missions = missionController_) missions->UpdateMission();

  if (state_ == CharacterState::Ready) {
    // Holds the bike on the start line while its wheel spins. With a wheel off the ground the
    // velocity is left alone, so that the bike can still drop.
    if (AreBothWheelsDown()) MRigidbody().SetVelocity(kZero);
  } else if (state_ == CharacterState::Stop) {
    BrakeToAHalt();
  } else if (IsRunning()) {
    FeedNitro();
    // The drain ends at 0, where TakeDamage has already set the state to Death.
    if (vehicleStats->Hp() > 0.f && vehicleStats->Hp() <= hpDrainStart) DrainHealth(deltaTime_);
    bikeLights.SetBrakeState(input->BrakeReverse > 0.f || input->FrontBrake > 0.f || input->HandBrake > 0.f);
  }
}

bool ArcadeBikeControlConnecter::SkipCrash() const {
  return ragdollActivator && ragdollActivator->skipRagdoll;
}

void ArcadeBikeControlConnecter::SetSkipCrash(bool skip) {
  if (ragdollActivator) ragdollActivator->skipRagdoll = skip;
}

void ArcadeBikeControlConnecter::ActiveCamera(bool v) {
  if (const Ref<CameraController> camera = bikeController->bikeReferences.cameraController)
    camera->GetNode().SetActive(v);
}

void ArcadeBikeControlConnecter::OnCameraChanged(CameraController::CameraMode mode) {
  const bool firstPerson = mode == CameraController::CameraMode::FPS;
  const Ref<BikerAnimationTargets> seat = ragdollActivator->main;
  if (seat && seat->currentAnimController) seat->currentAnimController->SetFPSNeck(firstPerson);
  DisableFlare(firstPerson && disableFlareOnFPS);
}

void ArcadeBikeControlConnecter::DisableFlare(bool value) {
  // Searched once and kept. Inactive flares are included, because one that is hidden now may have
  // to be shown later.
  if (activedFlares_.empty()) activedFlares_ = GetNode().GetAllInChildren<LensFlare>(Search::IncludeInactive);
  // The parent is switched, so whatever else hangs below it goes on and off with the flare.
  for (const Ref<LensFlare>& flare : activedFlares_) flare->GetNode().Parent()->SetActive(!value);
}

void ArcadeBikeControlConnecter::OnBikeReEnabled() {
  if (vehicleStats->Hp() <= 0.f) DoCrash(1.f);
}

// A delivery needs the passenger's seat.
void ArcadeBikeControlConnecter::MissionController_OnMissionRequest(MissionType obj) {
  const Ref<BikerAnimationTargets> seat = ragdollActivator->friendSeat;
  if (obj == MissionType::Grab && seat && seat->currentAnimController)
    seat->currentAnimController->GetNode().SetActive(false);
}

void ArcadeBikeControlConnecter::MissionController_OnSkipMission(MissionType obj) {
  if (obj == MissionType::Grab && ragdollActivator->friendSeat)
    ragdollActivator->friendSeat->RestoreInactiveAim();
}

}  // namespace ks::bike
