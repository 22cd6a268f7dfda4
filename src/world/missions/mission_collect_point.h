#pragma once

#include "engine/engine.h"
#include "foundation/enums.h"

namespace ks::world {

class MissionController;

/// Writes a value into the player's timed mission: a marker of a landing field, the time challenge's gate.
class MissionCollectPoint : public Component {
 public:
  enum class CollectType { AddValue, SetValue, SetMaxValue };

  bool isStart = false;  ///< Whether it shows when the level is placed.
  bool isEnd = false;    ///< Whether it is enabled then; contacts reach it either way.
  foundation::MissionType type = foundation::MissionType::DriftTime;
  CollectType collectType = CollectType::AddValue;
  int questIndex = 0;  ///< Of the target.
  int value = 0;
  Ref<MissionCollectPoint> nextPoint;  ///< Takes its place once it is collected.
  int collectCount = 1;                ///< How many more times it counts.
  bool useCheckComplete = true;

  void Active(bool active);

 private:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
  void WriteTo(MissionController& missions) const;
};

}  // namespace ks::world
