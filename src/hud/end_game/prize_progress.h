#pragma once

#include <optional>

#include "data/cosmetics/cosmetics.h"

namespace ks::hud {

/// Which prize the player is collecting for, and how far they are. It is kept in the preferences.
class PrizeProgress {
 public:
  static constexpr std::string_view kCoinsId = "default";

  /// A bike or a tyre that is not owned, taken in turn; coins when none is left. Null before the game data.
  const data::RewardBase* Reward();
  /// The key of the prize's steps, which also names its videos.
  std::string CollectedKey();
  int Collected();
  /// False if nothing changed.
  bool SetCollected(int value);
  bool IsCanClamp() { return Reward() && Collected() >= CollectToClaim(); }
  /// Lets the current prize go; the next reading picks the one after it.
  void MoveOn();

  static int TotalClaim();
  static void CountClaim();
  static int CollectToClaim() { return std::clamp(2 * TotalClaim() + 2, 2, 5); }
  static int StepsByVideo() { return (CollectToClaim() + 1) / 2; }
  /// Tyres and bikes, interleaved.
  static std::vector<data::RewardBase> UpdateRewardList();

 private:
  using Prizes = std::vector<data::RewardBase>;

  bool TakeFirstNotOwned(const Prizes& list, int afterIndex);
  void ReplaceOwned(const Prizes& list);
  int LastClaimIndex();
  void SetLastClaimIndex(int index);
  void AdvanceLastClaimIndex(const Prizes& list);

  std::optional<data::RewardBase> reward_;
  int collected_ = -1;
  int lastClaimIndex_ = -1;
};

}  // namespace ks::hud
