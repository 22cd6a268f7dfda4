/*
 * Holds the rewards that missions and achievements pay, and the claim cycle of an achievement.
 * Progress is raised through SetProcess, which signals each change, and Claim turns a full bar
 * into a reward and moves to the next level.
 */
#pragma once

#include <optional>
#include <string>

#include "data/items/level_data.h"
#include "data/items/shared_types.h"
#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"

namespace ks::data {

struct RewardData {
  std::string name;
  bool isClaimed = false;

  // A name such as "Big Jump" gives "big_jump". The id follows the name, so renaming a reward
  // changes it.
  std::string Id() const { return ReplaceAll(ToLower(name), " ", "_"); }
};

struct Reward : RewardData {
  Reward() = default;
  Reward(CurrencyType type, float value) : type(type), value(value) {}

  SpriteRef thumbnail;
  CurrencyType type = CurrencyType::Soft;
  float value = 1000.f;
};

/// A goal that can be claimed level after level, for a growing reward.
class AchievementData : public LevelCurve {
 public:
  static inline Global<Signal<const AchievementData&>> OnAchievementChanged;

  std::string name;
  std::string id;
  Reward rewardBase;
  float scaleRewardOnNextLevel = 2.f;

  float Process() const { return process_; }
  void SetProcess(float process) {
    // Setting the same value again raises no signal.
    if (process == process_) return;
    process_ = process;
    (*OnAchievementChanged)(*this);
  }
  float CurrentProcessPercent() const { return process_ / ProcessComplete(); }
  bool CanClaimp() const { return CurrentProcessPercent() >= 1.f; }
  // The amount grows linearly with the level, not by repeated multiplication: a base of 1000 and a
  // scale of 2 give 2000 at level 1 and 6000 at level 3.
  Reward GetReward() const {
    return {rewardBase.type, rewardBase.value * scaleRewardOnNextLevel * static_cast<float>(Level())};
  }
  /// None until there is progress enough.
  std::optional<Reward> Claim() {
    if (!CanClaimp()) return std::nullopt;
    // Taken before the level goes up, or the claim would pay the amount of the next level.
    Reward reward = GetReward();
    // Surplus progress carries over: 130 where 100 were needed leaves 30.
    SetProcess(process_ - ProcessComplete());
    level_ = Level() + 1;
    return reward;
  }

 private:
  float process_ = 0.f;
};

}  // namespace ks::data
