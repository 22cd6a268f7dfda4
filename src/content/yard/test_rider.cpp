#include "content/yard/test_rider.h"

#include "bike/camera/camera_controller.h"
#include "bike/camera/camera_input.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "data/hub/data_manager.h"
#include "engine/input/input.h"
#include "foundation/state/game_state_manager.h"

namespace ks::content {
namespace {

using data::DataManager;

float Held(std::string_view key) { return Input::IsKeyHeld(key) ? 1.f : 0.f; }
float Held(std::string_view key, std::string_view arrow) { return std::max(Held(key), Held(arrow)); }

}  // namespace

Routine TestRider::RideWhenLoaded() {
  co_await DataManager::DOLoad();
  if (!bike_) Ride(DataManager::VehicleDatas()->Current()->id);
  foundation::GameStateManager::Ready();
  foundation::GameStateManager::Play();
}

bool TestRider::Ride(std::string_view bikeId) {
  const Ref<data::VehicleBase> entry = DataManager::VehicleDatas()->TryGetById(bikeId);
  if (!entry) return false;
  if (bike_) {
    bike_->bikeReferences.cameraController->GetNode().DestroyNow();
    bike_->GetNode().DestroyNow();
  }
  Node& root = Instantiate(entry->GetTemplate(), {.parent = GetNode()});
  bike_ = root.Get<bike::BikeController>();
  Instantiate(entry->CharacterMainTemplate()->GetTemplate(), {.parent = root.FindDescendant("RiderSpot")});
  bike::BikeSettings& settings = bike_->bikeSettings;
  settings.deceleration = entry->BrakeValue();
  settings.handBrakeDeceleration = settings.reverseAcceleration = entry->BrakeValue() / 2;
  settings.maxNitroEnergy = entry->NitroValue();
  bike_->bikeReferences.cameraController->GetNode().SetActive(true);
  return true;
}

void TestRider::OnUpdate() {
  if (!bike_) return;
  bike::ArcadeBikeInputConnect& input = *bike_->arcadeInputConnect;
  input.Acceleration = Held("W", "Up");
  input.BrakeReverse = Held("S", "Down");
  input.rawHorizontal = input.Horizontal = Held("D", "Right") - Held("A", "Left");
  input.FrontBrake = Held("T");
  input.wheelie = Held("Left Shift");
  input.HandBrake = Held("Space");
  input.Boost = true;
  if (Input::WasKeyPressed("F")) bike_->SetMaxAmount();
  if (Input::WasKeyPressed("R")) bike_->ResetBike();
  if (Input::WasKeyPressed("C")) (*bike::CameraInput::OnChangeCamera)();
}

}  // namespace ks::content
