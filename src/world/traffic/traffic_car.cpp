/*
 * Drives one traffic car along its lane and recycles it when it stands for too long, or is far
 * away and hidden. Init arms the car; each late update then picks the current node, steers at it,
 * looks ahead on every eighth frame and sets the wheels. A look leaves its results in status,
 * behind_ and the two brake values, which DriveWheels turns into torque on the frames between
 * looks as well. Apart from the driving, a repeated call checks the distance to the player. Both
 * ways out end in the traffic system's GCCar.
 */
#include "world/traffic/traffic_car.h"

#include "device/audio/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "world/traffic/traffic_system.h"

namespace ks::world {
namespace {

namespace tags = foundation::tags;

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kStandingSpeed = 2.f;  ///< km/h.
constexpr float kCrawlingSpeed = 3.f;  ///< km/h; below it the rays are shorter, so that queues close up.
constexpr float kRayLength = 8.6f;
constexpr float kShortRayLength = kRayLength / 1.5f;
constexpr int kFramesPerLook = 8;
constexpr int kFramesPerBlink = 16;

constexpr float kFullBrake = 4000.f;
constexpr float kBlockedBrake = 6000.f;
constexpr float kBrakeLightFrom = 200.f;
constexpr float kTorquePerPower = 30.f;

constexpr float kAdvancePointReach = 4.f;
constexpr float kCarefulNodeSetback = 3.f;

constexpr std::string_view kFarAwayCheck = "SelfDestructWhenAwayFromThePlayer";
constexpr float kFarAwayInterval = 5.f;
constexpr int kFarAwayChecksInARow = 2;
constexpr float kDefaultRecycleDistance = 200.f;
constexpr float kStuckTime = 30.f;
constexpr float kGiveUpTime = 50.f;

void Show(const Ref<Node>& lamp, bool shown) {
  if (lamp) lamp->SetActive(shown);
}

}  // namespace

void TrafficCar::OnWake() {
  body_ = GetNode().Get<Rigidbody>();
  if (carSetting.centerOfMass) body_->SetCenterOfMass(carSetting.centerOfMass->LocalPosition());
  if (carSetting.carSteer) steerCurAngle_ = carSetting.carSteer->LocalEuler();
  device::SoundManager::OnVolumeChanged->Add(this, &TrafficCar::SetEngineSound);
}

void TrafficCar::OnStart() {
  if (!player) return;
  if (!tSystem) tSystem = Scenes::Find<TrafficSystem>();
  if (!tSystem) return Log::Error("The traffic system object was not found in the scene");
  ActivateSelfDestructWhenAwayFromThePlayer();
}

void TrafficCar::OnLateUpdate() {
  if (isUpdate_) MoveCar();
}

void TrafficCar::Init() {
  avanceNode_ = kZero;
  timeStoped_ = Time::Elapsed();
  if (!atualWay) return;
  // Node 0 is the entry of a lane, which a car has to book while it drives there. A newly placed
  // car is taken to be past it and starts for node 1.
  if (currentNode == 0) currentNode = 1;
  // VerificaPoints runs before Steer measures the distance, so without this the first frame would
  // judge the node by an old value.
  distanceToNode_ = Distance(ReferencePoint(), GetNodePosition());
  isUpdate_ = true;
  status = StatusCar::transitingNormally;
  // Nothing of the turn or the queue that it was recycled from comes with it.
  nodeSteerCarefully = toSignalLeft_ = toSignalRight_ = false;
  brake_ = brake2_ = 0.f;
  behind_ = nullptr;
  countC_ = 0;
  ShowSignals();
  Show(BreakLight, false);
  SetEngineSound(device::SoundManager::Volume());
}

void TrafficCar::SetBlock() {
  brake2_ = kBlockedBrake;
  status = StatusCar::bloked;
  // From the next frame on MoveCar returns early for a blocked car, so the brake has to reach the
  // wheels here.
  DriveWheels();
}

Vec3 TrafficCar::ReferencePoint() const {
  return myReference->Position() + myReference->Forward() * (carSetting.curveAdjustment * 0.5f);
}

void TrafficCar::MoveCar() {
  if (status == StatusCar::bloked) return;
  Blink();
  speed_ = Length(body_->Velocity()) * kKmhPerMetreASecond;
  // This may change the node, so it comes before Steer, which aims at the new one and measures the
  // distance that the next frame tests.
  VerificaPoints();
  Steer();
  // A car that has just been blocked must keep the brake that it now puts on for good.
  if (status != StatusCar::bloked && ++iRC_ >= kFramesPerLook) {
    iRC_ = 0;
    if (!LookAhead()) return;
  }
  DriveWheels();
  ShowWheels();
}

void TrafficCar::Blink() {
  if (!LightLeft || !LightRight || ++countTimeToSignal_ <= kFramesPerBlink) return;
  countTimeToSignal_ = 0;
  toSignal_ = !toSignal_;
  ShowSignals();
}

void TrafficCar::ShowSignals() {
  Show(LightLeft, toSignal_ && toSignalLeft_);
  Show(LightRight, toSignal_ && toSignalRight_ && !toSignalLeft_);
}

void TrafficCar::Steer() {
  const Vec3 reference = ReferencePoint();
  distanceToNode_ = Distance(reference, GetNodePosition());
  Vec3 target = avanceNode_;
  // kZero stands for no advance point. With one set, the car drives there first, and turns towards
  // node 0 only after coming within 4 m of it.
  if (target == kZero) {
    target = atualWay->Node(sideAtual, currentNode, nodeSteerCarefully ? kCarefulNodeSetback : 0.f);
  } else if (Distance(reference, target) < kAdvancePointReach) {
    avanceNode_ = kZero;
  }
  steer_ = Normalized(mTransform->InverseTransformPoint(target)).x * carSetting.maxSteerAngle;
}

bool TrafficCar::LookAhead() {
  // Everything before the question mark is one condition. Only a car on its way to node 0 needs an
  // entry, and it does not ask for one while something is in front of it.
  brake2_ = currentNode != 0 || (!behind_ && MayEnter()) ? 0.f : kFullBrake;
  if (speed_ > kStandingSpeed) status = StatusCar::transitingNormally;
  // With something in front, the rays are cast even under full brake, since a look can clear
  // behind_ only through them.
  if (brake2_ > 0.f && !behind_) {
    status = StatusCar::waitingForAnotherVehicleToPass;
  } else {
    brake_ = FixedRaycasts();
  }

  // A light turns green well within the time, but the wall kept over a run's result stands for as long as
  // the player reads it: a car held at either is waiting, not stuck.
  if (speed_ >= kStandingSpeed || status == StatusCar::stoppedAtTrafficLights) timeStoped_ = Time::Elapsed();
  // timeStoped_ is the last moment at which the car moved or stood at a light. A recycled car must
  // not be driven on, so the false makes MoveCar leave its wheels alone.
  if (Time::Elapsed() - timeStoped_ <= kGiveUpTime || !tSystem) return true;
  tSystem->GCCar(*this);
  return false;
}

float TrafficCar::FixedRaycasts() {
  mRayC1->SetLocalEuler({0.f, steer_, 0.f});
  mRayC2->SetLocalRotation(mRayC1->LocalRotation());
  const float length = speed_ < kCrawlingSpeed ? kShortRayLength : kRayLength;
  const Vec3 left = mRayC1->Position();
  const Vec3 right = mRayC2->Position();

  for (const Vec3& origin : {(left + right) * 0.5f, left, right}) {
    const auto hit = Physics::Raycast(origin, mRayC1->Forward(), length, layer);
    if (!hit || hit->body == body_) continue;
    behind_ = hit->distance > 0.f ? hit->node : nullptr;
    if (hit->node->HasTag(tags::kCityCar)) {
      const Ref<TrafficCar> ahead = hit->node->Get<TrafficCar>();
      if (ahead && (ahead->status == StatusCar::waitingForAnotherVehicleToPass ||
                    ahead->status == StatusCar::stoppedAtTrafficLights)) {
        // A queue takes over the state of the car ahead, so cars behind one at a red light count
        // as standing there too, and are not given up after 50 s.
        status = ahead->status;
      }
    } else if (hit->node->HasTag(tags::kPlayer)) {
      status = StatusCar::waitingForAnotherVehicleToPass;
      PlayHorn();
    } else if (hit->node->HasTag(tags::kObstacle)) {
      status = StatusCar::stoppedAtTrafficLights;
    }
    return hit->distance;
  }
  status = StatusCar::transitingNormally;
  behind_ = nullptr;
  return 0.f;
}

void TrafficCar::DriveWheels() {
  // Waiting means full brake whatever the rays gave, so a bump, which clears both brake values in
  // LetGo, does not set a waiting car free.
  float brake = std::max(status == StatusCar::waitingForAnotherVehicleToPass ? kFullBrake : brake_, brake2_);
  Show(BreakLight, brake > kBrakeLightFrom);
  const float excess = speed_ - carSetting.limitSpeed;
  // Excess speed brakes with 100 up to 1000: at a limit of 30, a car doing 35 gets 550, and one
  // doing 40 or more gets 1000. The lamp is set before this, so it stays dark for such braking.
  if (excess > 0.f) brake = std::max(brake, 100.f + 900.f * std::min(excess / 10.f, 1.f));

  // Torque falls evenly from rest to none at the limit. With the default power of 20 and limit of
  // 30 it is 600 when standing and 300 at 15 km/h.
  const float motorTorque =
      carSetting.carPower * kTorquePerPower * (1.f - Clamp01(speed_ / carSetting.limitSpeed));
  const float brakeTorque = carSetting.brakePower * brake;
  for (size_t i = 0; i < wheelColliders.size(); ++i) {
    WheelCollider& wheel = *wheelColliders[i];
    const bool drives = i < 2 && brake == 0.f;
    wheel.SetMotorTorque(drives ? motorTorque : 0.f);
    wheel.SetBrakeTorque(brakeTorque);
    if (drives) wheel.SetSteerAngle(steer_);
  }
}

void TrafficCar::ShowWheels() {
  if (!invisibleChecker || invisibleChecker->isUpdateWheelTransfroms) {
    for (size_t i = 0; i < wheelColliders.size(); ++i) {
      const Pose pose = wheelColliders[i]->WorldPose();
      wheelTransforms[i]->SetPositionAndRotation(pose.position, pose.rotation);
    }
  }
  if (wheelsTransforms.backRight2)
    wheelsTransforms.backRight2->SetRotation(wheelsTransforms.backRight->GetRotation());
  if (wheelsTransforms.backLeft2)
    wheelsTransforms.backLeft2->SetRotation(wheelsTransforms.backLeft->GetRotation());
  if (carSetting.carSteer) carSetting.carSteer->SetLocalEuler(steerCurAngle_ - Vec3(0.f, 0.f, steer_));
}

// Runs on contact and for as long as it lasts. The next look ahead decides about the right of way
// anew.
void TrafficCar::LetGo() { brake_ = brake2_ = 0.f; }

void TrafficCar::PlayHorn() {
  if (!hornAudio) return;
  if (lastTimeHorn_ <= 0.f) {
    hornAudio->volume = device::SoundManager::Volume();
    hornAudio->pitch = Random().Range(0.5f, 1.5f);
    hornAudio->Play();
    lastTimeHorn_ = static_cast<float>(Random().Range(1, 5));
  }
  lastTimeHorn_ -= Time::Delta();
}

void TrafficCar::SetEngineSound(float volume) {
  if (!engineAudio) return;
  if (volume <= 0.f) return engineAudio->Stop();
  engineAudio->volume = engineAudioMaxVolume * volume;
  if (!engineAudio->IsPlaying() && engineAudio->IsActiveAndEnabled()) engineAudio->Play();
}

void TrafficCar::ActivateSelfDestructWhenAwayFromThePlayer() {
  if (!tSystem) return;
  player = tSystem->player;
  if (!player) return;
  if (distanceToSelfDestroy == 0.f) distanceToSelfDestroy = kDefaultRecycleDistance;
  CancelCalls(kFarAwayCheck);
  CallEvery(kFarAwayCheck, kFarAwayInterval, kFarAwayInterval,
            [this] { SelfDestructWhenAwayFromThePlayer(); });
}

void TrafficCar::CancelActivateSelfDestructWhenAwayFromThePlayer() { CancelCalls(kFarAwayCheck); }

bool TrafficCar::IsCheckingDistance() const { return IsCallPending(kFarAwayCheck); }

void TrafficCar::SelfDestructWhenAwayFromThePlayer() {
  const Vec3 position = GetNode().Position();
  const bool visible = InTheFieldOfVision(position, player);
  const bool stuck = speed_ < kStandingSpeed && Time::Elapsed() - timeStoped_ > kStuckTime &&
                     status != StatusCar::stoppedAtTrafficLights;
  if (stuck && visible) return;
  const bool far = Distance(position, player ? player->Position() : kZero) >= distanceToSelfDestroy;
  // A car found near or in view here starts over. With the default distance of 200, a hidden car
  // 210 m away goes at the second such check in a row, 5 s after the first.
  countC_ = far && !visible ? countC_ + 1 : 0;
  if (countC_ >= kFarAwayChecksInARow && tSystem) tSystem->GCCar(*this);
}

bool TrafficCar::InTheFieldOfVision(Vec3 source, const Ref<Node>& target) const {
  if (!target) return true;
  // The walls that hold cars back are not seen; the one around the bike over a result would hide every car.
  const auto hit = Physics::Linecast(source + kUp, target->Position() + kUp,
                                     layer & ~MaskOf(foundation::layers::kStopBox));
  // A clear line, or one that ends on the target's own parts, means seen. Which way the player
  // looks plays no part.
  return !hit || hit->node->IsUnder(*target);
}

}  // namespace ks::world
