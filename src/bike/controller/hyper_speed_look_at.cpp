/*
 * Scales a particle effect's emission with the speed it is given, and switches its object on for
 * the player's bike when the game becomes ready. Switching on also makes the main camera one of
 * the sources its constraint looks at.
 */
#include "bike/controller/hyper_speed_look_at.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "engine/render/camera.h"

namespace ks::bike {
namespace {

constexpr size_t kCameraSource = 1;
constexpr float kCameraWeight = 0.25f;

}  // namespace

void HyperSpeedLookAt::OnWake() {
  foundation::GameStateManager::OnGameStateChanged->Add(this, &HyperSpeedLookAt::OnGameStateChanged);
}

void HyperSpeedLookAt::OnGameStateChanged(foundation::GameState current, foundation::GameState,
                                          const foundation::Payload&) {
  if (current == foundation::GameState::Ready)
    SetActive(playerController && playerController->vehicleStats->isPlayer);
}

void HyperSpeedLookAt::SetSpeed(float kmh) {
  // Kept even when there is no particle system to drive.
  speed_ = kmh;
  if (!particle) return;
  particle->emission.rateOverTime = GetRateBySpeed(maxRateOverLifeTime, kmh);
  particle->emission.rateOverDistance = GetRateBySpeed(maxRateOverByDistance, kmh);
}

void HyperSpeedLookAt::SetActive(bool active) {
  if (!active) return GetNode().SetActive(false);
  // Without both parts the object stays as it was.
  if (!particle || !lookAtConstraint) return;
  GetNode().SetActive(true);
  if (!Camera::Main()) return;
  mainCameraTransform = Camera::Main()->GetNode();
  std::vector<LookAtConstraint::Source>& sources = lookAtConstraint->sources;
  // Grows the list when it is too short but never shrinks it, so the first source and any after
  // the camera's are kept.
  sources.resize(std::max(sources.size(), kCameraSource + 1));
  sources[kCameraSource] = {mainCameraTransform, kCameraWeight};
}

}  // namespace ks::bike
