/*
 * Keeps one bike of a list active, together with its camera, and wires the buttons that change or
 * reset it. A switch turns the current bike off, steps the index round the list and turns the next
 * one on, resetting it on the way. ResetBike asks the switcher for the current bike on each click,
 * so it follows every switch.
 */
#include "bike/crash/bike_switcher.h"

#include "bike/camera/camera_controller.h"
#include "bike/controller/bike_controller.h"
#include "bike/crash/ragdoll_activator.h"

namespace ks::bike {

void BikeSwitcher::OnWake() {
  // All are turned off first, so the scene may be saved with several bikes active.
  for (int index = 0; index < std::ssize(bikes); ++index) DisableBike(index);
  EnableBike(currentBikeIndex);
  if (nextBikeButton) nextBikeButton->onClick.Add(this, &BikeSwitcher::SwitchToNextBike);
  if (previousBikeButton) previousBikeButton->onClick.Add(this, &BikeSwitcher::SwitchToPreviousBike);
}

Ref<BikeController> BikeSwitcher::BikeAt(int index) const {
  // An index out of range gives null, which EnableBike and DisableBike pass over.
  return index >= 0 && index < std::ssize(bikes) ? bikes[index] : nullptr;
}

void BikeSwitcher::EnableBike(int index) {
  const Ref<BikeController> bike = BikeAt(index);
  if (!bike) return;
  bike->GetNode().SetActive(true);
  bike->ResetBike();
  if (const Ref<CameraController>& camera = bike->bikeReferences.cameraController) {
    camera->GetNode().SetActive(true);
    camera->GetNode().SetName(CameraController::NameFor(bike->GetNode().Name()));
  }
}

void BikeSwitcher::DisableBike(int index) {
  const Ref<BikeController> bike = BikeAt(index);
  if (!bike) return;
  bike->GetNode().SetActive(false);
  if (const Ref<CameraController>& camera = bike->bikeReferences.cameraController)
    camera->GetNode().SetActive(false);
}

void BikeSwitcher::SwitchBy(int step) {
  const int count = static_cast<int>(std::ssize(bikes));
  if (count == 0) return;
  DisableBike(currentBikeIndex);
  // Adding count keeps the remainder from going negative: stepping back from 0 of 3 bikes gives (0
  // + 3 - 1) % 3 = 2.
  currentBikeIndex = (currentBikeIndex + count + step) % count;
  EnableBike(currentBikeIndex);
}

std::string BikeSwitcher::RemovePrefix(std::string_view name, std::string_view prefix) {
  if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  return std::string(name);
}

void ResetBike::OnStart() {
  if (UnRagdollBikeButton) UnRagdollBikeButton->onClick.Add(this, &ResetBike::UnRagdollBike);
  if (resetBikeButton) resetBikeButton->onClick.Add(this, &ResetBike::ResetCurrentBike);
}

Ref<BikeController> ResetBike::CurrentBike() const {
  const Ref<BikeController> bike = bikeSwitcher ? bikeSwitcher->GetCurrentBike() : nullptr;
  // A bike without a ragdoll activator counts as none, so both buttons then do nothing.
  return bike && bike->bikeReferences.ragdollActivator ? bike : nullptr;
}

void ResetBike::UnRagdollBike() {
  if (const Ref<BikeController> bike = CurrentBike()) bike->ResetBike();
}

void ResetBike::ResetCurrentBike() {
  const Ref<BikeController> bike = CurrentBike();
  if (!bike) return;
  // Unlike UnRagdollBike, this also stops the bike and returns it to its parent's origin. Speed
  // and pose are cleared before ResetBike runs, so it starts from the restored place.
  bike->bikeReferences.BikeRb->SetVelocity(kZero);
  bike->bikeReferences.BikeRb->SetAngularVelocity(kZero);
  bike->bikeReferences.Rotator->SetLocalRotation(kIdentity);
  bike->GetNode().SetLocalPosition(kZero);
  bike->ResetBike();
}

}  // namespace ks::bike
