#pragma once

#include "engine/engine.h"

namespace ks::bike {

/// One rider's progress in a race or a mission.
class MissionStats {
 public:
  bool stopTrack = false;  ///< Freezes the result: every setter below is ignored.
  int maxLap = 0;
  float pathLength = 0.f;

  int Lap() const { return lap_; }
  float MissionTime() const { return missionTime_; }
  int Order() const { return order_; }  ///< 0 for the leader.
  float PathDistance() const { return pathDistance_; }
  float PathPercent() const { return pathPercent_; }  ///< From 0 to 1.

  void SetLap(int value) { Track(lap_, value); }
  void SetMissionTime(float value) { Track(missionTime_, value); }
  void SetOrder(int value) { Track(order_, value); }
  void SetPathDistance(float value) { Track(pathDistance_, value); }
  void SetPathPercent(float value) { Track(pathPercent_, value); }

  /// While frozen, this only thaws.
  void Reset() {
    SetMissionTime(0.f);
    SetOrder(0);
    SetPathDistance(0.f);
    stopTrack = false;
  }

 private:
  template <class T>
  void Track(T& field, T value) const {
    if (!stopTrack) field = value;
  }

  int lap_ = 0;
  float missionTime_ = 0.f;
  int order_ = 0;
  float pathDistance_ = 0.f;
  float pathPercent_ = 0.f;
};

/// The published face of a bike. Its connector writes it every frame, and everyone else reads it.
class VehicleStatsComponent : public Component {
 public:
  using OnHpChangedDelegate = Signal<float, float>;  ///< (hp, percent)
  using OnFloatValueChangedDelegate = Signal<float>;
  using OnIntValueChangedDelegate = Signal<int>;

  std::string id;  ///< In the catalogue. It names the health file.
  bool isPlayer = false;
  bool isCrash = false;
  float maxHP = 0.f;

  float speed = 0.f;  ///< Km/h; that of the thrown rider during a crash.
  float scaleSpeed = 1.f;
  float velocityMagnitude = 0.f;  ///< Metres a second.
  int direction = 0;              ///< -1 while rolling backwards.
  bool grounded = false;          ///< Both wheels.
  bool anyGrounded = false;
  Vec3 groundNormal;

  // Seconds of the trick under way.
  float driftTime = 0.f;
  float wheelieTime = 0.f;
  float stoppieTime = 0.f;
  float airTime = 0.f;
  bool isPoliceChase = false;
  float policeChaseTime = 0.f;

  int gear = 0;
  float engineRPM = 0.f;
  float engineMaxRPM = 0.f;
  float softBoostPercent = 0.f;
  bool isActiveBooster = false;
  bool isFPV = false;
  MissionStats missionStats;

  OnHpChangedDelegate OnHpChanged;
  OnFloatValueChangedDelegate OnBoostValueChanged;
  OnIntValueChangedDelegate boostAmountChanged;

  /// May go below 0 and above `maxHP`.
  float Hp() const { return hp_; }
  void SetHp(float value) {
    if (std::exchange(hp_, value) != value) OnHpChanged(value, HpPercent());
  }
  float HpPercent() const { return maxHP == 0.f ? 0.f : Clamp01(hp_ / maxHP); }
  /// Out of health, or marked so.
  bool IsDamaged() const { return hp_ <= 0.f || isDamaged_; }
  void SetIsDamaged(bool value) { isDamaged_ = value; }

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 value) { velocityMagnitude = Length(velocity_ = value); }

  /// How full the nitro that is burning still is, from 0 to 1.
  float BoostPercent() const { return boostPercent_; }
  void SetBoostPercent(float value) {
    if (!Approximately(boostPercent_, value)) OnBoostValueChanged(boostPercent_ = value);
  }
  /// Charges in stock.
  int BoostAmount() const { return boostAmount_; }
  void SetBoostAmount(int value) {
    if (std::exchange(boostAmount_, value) != value) boostAmountChanged(value);
  }

 private:
  float hp_ = 0.f;
  Vec3 velocity_;
  float boostPercent_ = 0.f;
  int boostAmount_ = 0;
  bool isDamaged_ = false;
};

/// How the interface reaches the player's statistics. The player and the widgets share one.
struct PlayerVehicleStats {
  static inline Global<Ref<VehicleStatsComponent>> vehicleStats;  ///< None until the player has a bike.
};

}  // namespace ks::bike
