/*
 * Puts a catalogue bike into the scene as a child of this node and feeds it the keyboard's state
 * on each update. A routine waits for the data to load before it calls Ride with the current bike;
 * until then `bike_` is none, and updates and the save on quit do nothing.
 */
#include "content/yard/test_rider.h"

#include "bike/camera/camera_input.h"
#include "data/hub/data_manager.h"
#include "engine/input/input.h"
#include "foundation/state/game_state_manager.h"

namespace ks::content {
namespace {

using data::DataManager;
using foundation::GameStateManager;

float Held(std::string_view key) { return Input::IsKeyHeld(key) ? 1.f : 0.f; }
float Held(std::string_view key, std::string_view arrow) { return std::max(Held(key), Held(arrow)); }

}  // namespace

Routine TestRider::RideWhenLoaded() {
  co_await DataManager::DOLoad();
  // Ride may have been called during the wait, and that bike is kept.
  if (!bike_) Ride(DataManager::VehicleDatas()->Current()->id);
}

bool TestRider::Ride(std::string_view bikeId) {
  // Looked up before the old bike is destroyed, so an unknown id leaves the current one in place.
  const Ref<data::VehicleBase> entry = DataManager::VehicleDatas()->TryGetById(bikeId);
  if (!entry) return false;
  if (bike_) {
    // The camera controller is reached through the old bike, so it has to go first.
    bike_->cameraController->GetNode().DestroyNow();
    bike_->GetNode().DestroyNow();
  }

  Node& root = Instantiate(entry->GetTemplate(), {.parent = GetNode()});
  bike_ = root.Get<bike::ArcadeBikeControlConnecter>();
  entry->SetOptionsChanged(root);
  bike_->vehicleStats->id = entry->id;
  bike_->ApplyStats(*entry, true, DataManager::GameConfig()->HealthPlayer(), 1);
  bike_->SetTeleportPoint(GetNode().Position(), GetNode().GetRotation());
  bike_->ActiveCamera(true);
  bike_->Init(true);
  GameStateManager::Ready();
  GameStateManager::Play();
  bike_->SetState(bike::CharacterState::Running);
  return true;
}

void TestRider::OnUpdate() {
  if (!bike_) return;
  // Opposite keys cancel out: D with A gives 1 - 1 = 0, D alone 1, A alone -1.
  const float steering = Held("D", "Right") - Held("A", "Left");
  bike_->SetForwardInput(Held("W", "Up"));
  bike_->SetBackInput(Held("S", "Down"));
  bike_->SetHorizontalInput(steering);
  bike_->SetRawHorizontalInput(steering);
  bike_->SetFrontBrakeInput(Held("T"));
  bike_->SetWheelieInput(Held("Left Shift"));
  bike_->SetHandBrakeInput(Held("Space"));

  if (Input::WasKeyPressed("F")) bike_->NOSTrigger();
  if (Input::WasKeyPressed("C")) (*bike::CameraInput::OnChangeCamera)();
  if (Input::WasKeyPressed("R")) {
    if (bike_->vehicleStats->Hp() <= bike_->hpDrainStart || bike_->vehicleStats->IsDamaged()) bike_->Repair();
    bike_->ResetBike();
  }
}

void TestRider::OnApplicationQuit() {
  if (bike_) bike_->Save();
}

}  // namespace ks::content
