/*
 * Keeps the two streaks exclusive and turns them into rating points.
 */
#include "data/profile/user_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ks::data {

void UserData::SetLevelPoint() {
  // Three wins at 0.1 take 0.5 to about 0.8; two losses at -1 would give -1.5, which the other
  // overload stores as 0.
  SetLevelPoint(levelPoint_ + WinPoint() * static_cast<float>(winStreak_) +
                LosePoint() * static_cast<float>(loseStreak_));
  Log::Info("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", winStreak_, loseStreak_,
            ToText(levelPoint_));
}

void UserData::SetWinStreak(int value) {
  winStreak_ = value;
  // Setting 0 leaves the other streak as it was.
  if (value > 0) loseStreak_ = 0;
}

void UserData::SetLoseStreak(int value) {
  loseStreak_ = value;
  if (value > 0) winStreak_ = 0;
}

}  // namespace ks::data
