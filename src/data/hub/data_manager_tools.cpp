/*
 * Developer tools that act on the hub's data: unlocking, granting currency, resetting, and a text
 * read-out. Grants change the live profile and save it; the reset works on the stored file and the
 * authored data.
 */
#include "data/hub/data_manager.h"
#include "data/profile/saturate.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "widgets/ui_toast.h"

namespace ks::data {
namespace {

constexpr int kUnlockAllTokens = 9000;
constexpr int64_t kCashPerToken = 100;

}  // namespace

void DataManager::UnlockAll() {
  KS_ASSERT(IsLoaded());
  live_->UnlockAll();
  // Comes after the unlocking because it also saves, which writes the unlocked items along with
  // 9000 tokens and 900,000 cash.
  AddCurrency(kUnlockAllTokens);
  widgets::UIToast::ShowNotice("Everything is unlocked!");
}

void DataManager::AddCurrency(int value) {
  data::UserData& user = *UserData();
  // The 64-bit factor widens the product before it could overflow an int.
  user.SetTotalSoftCurrency(Saturate(user.TotalSoftCurrency() + value * kCashPerToken));
  user.SetTotalHardCurrency(Saturate(user.TotalHardCurrency() + int64_t{value}));
  Save();
}

void DataManager::ResetData() {
  Reset();
  gameData.userData->nitro = 1;
  assets.ResetData();
  Log::Info("ResetData DONE!");
}

void DataManager::UpdateInfo() {
  if (!playerInfo || !UserData() || !StageDatas()) return;
  const data::UserData& user = *UserData();
  playerInfo->SetText(fmt::format(
      "PLAYER INFO:\nWin - Compelete - Play: {} - {} - {}\nWin - Lose Streak: {} - {}\nPoint: {}\n"
      "Stage - Level: {} - {}",
      user.totalWin, user.totalComplete, user.TotalPlay(), user.WinStreak(), user.LoseStreak(),
      ToText(user.LevelPoint()), StageDatas()->Current()->name, StageDatas()->CurrentLevel()->name));
}

}  // namespace ks::data
