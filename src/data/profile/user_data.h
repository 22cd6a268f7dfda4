#pragma once

#include "data/items/level_data.h"
#include "data/profile/user_data_base.h"

namespace ks::data {

/// The player's profile.
class UserData : public UserDataBase {
 public:
  UserData() { levelData.processScale = 2.f; }

  int totalWin = 0;
  int totalComplete = 0;
  bool isFirstTime = true;  ///< No save file was read at this launch.
  LevelData levelData;
  int nitro = 0;  ///< Charges in stock.

  /// The race rating, which sets how hard the computer riders are. Never below 0.
  float LevelPoint() const { return levelPoint_; }
  void SetLevelPoint(float value) { levelPoint_ = value < 0.f ? 0.f : value; }
  /// Applies the running streak to the rating.
  void SetLevelPoint();

  /// What each step of a streak adds to the rating. One with the wrong sign is repaired when read.
  float WinPoint() { return winPoint_ > 0.f ? winPoint_ : winPoint_ = kWinPoint; }
  void SetWinPoint(float value) { winPoint_ = value; }
  float LosePoint() { return losePoint_ < 0.f ? losePoint_ : losePoint_ = kLosePoint; }
  void SetLosePoint(float value) { losePoint_ = value; }

  /// Either streak, once above 0, ends the other.
  int WinStreak() const { return winStreak_; }
  void SetWinStreak(int value);
  int LoseStreak() const { return loseStreak_; }
  void SetLoseStreak(int value);

  float WinRate() const {
    return (static_cast<float>(totalWin) + 1.f) / (static_cast<float>(TotalPlay()) + 1.f);
  }

 private:
  friend struct foundation::Stored<UserData>;
  static constexpr float kWinPoint = 0.1f;
  static constexpr float kLosePoint = -1.f;

  float levelPoint_ = 0.5f;
  float winPoint_ = kWinPoint;
  float losePoint_ = kLosePoint;
  int winStreak_ = 0;
  int loseStreak_ = 0;
};

}  // namespace ks::data
