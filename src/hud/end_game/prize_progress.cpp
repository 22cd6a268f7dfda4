/*
 * Picks the prize being collected for, restores it after a restart and counts the steps towards
 * it. `Reward` is the centre: it chooses when asked, writes the choice to the preferences, and is
 * called by `CollectedKey` and `MoveOn`, so these may pick a prize too. The search for the next
 * item begins after the position of the last claim. That position and the steps are cached, with
 * -1 meaning not read yet.
 */
#include "hud/end_game/prize_progress.h"

#include "data/hub/data_manager.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace ks::hud {
namespace {

using data::DataManager;
using data::RewardBase;

constexpr std::string_view kTotalClaimKey = "totalClaim";
constexpr std::string_view kRewardIdKey = "rewardId";
constexpr std::string_view kLastClaimIndexKey = "lastClaimIndex";
constexpr int kCoinPrize = 50;

void StoreInt(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

void StoreRewardId(std::string_view id) {
  Preferences::SetString(kRewardIdKey, id);
  Preferences::Save();
}

template <class Item>
void Append(std::vector<RewardBase>& list, const Item& item) {
  RewardBase& entry = list.emplace_back();
  entry.resoucePath = item.resoucePath;
  entry.id = item.id;
  entry.name = item.name;
  entry.isOwner = item.isOwner;
  // The position in the merged list, which the search compares with the last claim. The entry is
  // already counted in the size, hence the minus one.
  entry.index = static_cast<int>(list.size()) - 1;
}

}  // namespace

int PrizeProgress::TotalClaim() { return Preferences::GetInt(kTotalClaimKey); }

void PrizeProgress::CountClaim() { StoreInt(kTotalClaimKey, TotalClaim() + 1); }

std::vector<RewardBase> PrizeProgress::UpdateRewardList() {
  const auto& bikes = DataManager::VehicleDatas()->list;
  const auto& tyres = DataManager::TireTextureDatas()->list;
  Prizes list;
  for (size_t i = 0, bike = 0, tyre = 0; i < bikes.size() + tyres.size(); ++i) {
    if (i % 3 == 0 && tyre < tyres.size()) {
      Append(list, tyres[tyre++]);
    } else if (i % 2 == 0 && bike < bikes.size()) {
      Append(list, bikes[bike++]);
    }
  }
  if (list.empty()) Log::Warning("Reward List is EMPTY!!!, please check UpdateRewardList()");
  return list;
}

// Tries in turn the held prize, the stored id, the first unowned item after the last claim, and
// finally `ReplaceOwned`. The pointer leads to `reward_` itself, so it must not be used after
// `MoveOn`.
const RewardBase* PrizeProgress::Reward() {
  if (!DataManager::VehicleDatas() || !DataManager::TireTextureDatas()) return nullptr;
  const Prizes list = UpdateRewardList();
  if (!reward_) {
    const auto stored = std::ranges::find(list, Preferences::GetString(kRewardIdKey), &RewardBase::id);
    if (stored != list.end()) {
      reward_ = *stored;
      Log::Info("Reward NULL --> Check last Process with ID {}", stored->id);
    }
  }
  // NOLINTBEGIN(bugprone-unchecked-optional-access): a taken or replaced reward is always there.
  const auto holdsItem = [this] { return reward_ && reward_->id != kCoinsId; };
  if (!holdsItem() && TakeFirstNotOwned(list, LastClaimIndex()))
    Log::Info("Reward NULL --> Check new Item different last {}", reward_->id);
  if (!holdsItem() || reward_->isOwner) ReplaceOwned(list);
  StoreRewardId(reward_->id);
  return &*reward_;
  // NOLINTEND(bugprone-unchecked-optional-access)
}

bool PrizeProgress::TakeFirstNotOwned(const Prizes& list, int afterIndex) {
  const auto found = std::ranges::find_if(
      list, [=](const RewardBase& entry) { return entry.index > afterIndex && !entry.isOwner; });
  if (found != list.end()) reward_ = *found;
  return found != list.end();
}

void PrizeProgress::ReplaceOwned(const Prizes& list) {
  AdvanceLastClaimIndex(list);
  // With 4 entries and a last claim of 3, the advance wraps to 0 and the first search starts at 1;
  // the second, from -1, covers the whole list.
  if (TakeFirstNotOwned(list, LastClaimIndex()) || TakeFirstNotOwned(list, -1))
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a reward was just taken.
    return Log::Info("Reward is OWNER --> Check new reward {}", reward_->id);
  Log::Info("No reward --> set default");
  reward_.emplace();
  reward_->id = kCoinsId;
  reward_->price = kCoinPrize;
}

std::string PrizeProgress::CollectedKey() {
  const RewardBase* reward = Reward();
  return "collected_" + (reward ? reward->id : "");
}

int PrizeProgress::Collected() {
  if (collected_ == -1) collected_ = Preferences::GetInt(CollectedKey());
  return collected_;
}

bool PrizeProgress::SetCollected(int value) {
  if (value == collected_ || !Reward()) return false;
  StoreInt(CollectedKey(), collected_ = value);
  return true;
}

void PrizeProgress::MoveOn() {
  // Must come before the reset, since the index is read from the current prize.
  if (const RewardBase* reward = Reward()) SetLastClaimIndex(reward->index);
  reward_.reset();
  // Left in place, the old id would bring the same prize back at the next `Reward`.
  StoreRewardId({});
}

int PrizeProgress::LastClaimIndex() {
  // With nothing stored the index stays -1, so the search starts at the first entry.
  if (lastClaimIndex_ == -1) lastClaimIndex_ = Preferences::GetInt(kLastClaimIndexKey, -1);
  return lastClaimIndex_;
}

void PrizeProgress::SetLastClaimIndex(int index) { StoreInt(kLastClaimIndexKey, lastClaimIndex_ = index); }

void PrizeProgress::AdvanceLastClaimIndex(const Prizes& list) {
  const int next = LastClaimIndex() + 1;
  SetLastClaimIndex(next < std::ssize(list) ? next : 0);
}

}  // namespace ks::hud
