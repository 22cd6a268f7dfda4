/*
 * Checks what the profile's setters report, store and limit, and then the level counter and the
 * configuration's repair of bad values. The fixture listens to the analytics seam and notes each
 * property as title=text. TakeSent() hands the notes over and empties them, so the next check sees
 * just what came later. Saved() reads the file back, which shows what has reached the disk and not
 * what the live profile holds.
 */
#include <gmock/gmock.h>

#include "data/analytics_seam.h"
#include "data/save/save_layout.h"
#include "support/game_data_test.h"

namespace ks::data {
namespace {

using testing::ElementsAre;

class ProfileTest : public test::GameDataTest {
 protected:
  ProfileTest() {
    AnalyticsSeam::onUserProperty->Add(
        [this](const std::string& title, const std::string& text) { sent_.push_back(title + "=" + text); });
  }
  std::vector<std::string> TakeSent() { return std::exchange(sent_, {}); }
  static std::shared_ptr<UserData> Saved() {
    return foundation::FileData::Load<GameData>(*DataManager::SAVEFILE).value().userData;
  }

 private:
  std::vector<std::string> sent_;
};

TEST_F(ProfileTest, ReportsOnlyRealChanges) {
  User().SetIsVIP(true);
  User().SetIsVIP(true);
  User().SetTotalTimePlay(0);
  User().SetTotalTimePlay(90);
  User().SetAdBanner(4);
  // Interstitial and rewarded ads add up to ad_total, first 2 and then 2 + 3 = 5, while the four
  // banners stay out of it. The negative count that follows is not reported.
  User().SetAdInterstitial(2);
  User().SetAdRewarded(3);
  User().SetAdRewarded(-1);
  User().SetAbTesting("B");
  // A group is reported once: after B, the change to C sends nothing.
  User().SetAbTesting("C");
  EXPECT_THAT(TakeSent(), ElementsAre("is_vip=True", "total_timeplay=90", "ad_banner=4", "ad_interstitial=2",
                                      "ad_total=2", "ad_rewarded=3", "ad_total=5", "ab_testing=B"));

  User().SetIsRemovedAds(true);
  User().SetIsNew(false);
  User().SetSession(2);
  User().SetVersionInstall(7);
  User().SetVersionCurrent(8);
  User().SetTotalHardCurrency(User().TotalHardCurrency() + 5);
  EXPECT_THAT(TakeSent(), ElementsAre("is_removed_ads=True", "is_new=False", "session=2", "version_install=7",
                                      "version_current=8", "hard_currency_earn=5", "hard_currency=5"));
}

TEST_F(ProfileTest, AFailureInAnalyticsKeepsTheValue) {
  // This handler throws on each report, so the new session must be stored whether or not the
  // report succeeds. ExpectExceptions() accounts for the one that is thrown.
  AnalyticsSeam::onUserProperty->Add(
      [](const std::string&, const std::string&) { throw std::runtime_error("down"); });
  User().SetSession(2);
  EXPECT_EQ(User().Session(), 2);
  ExpectExceptions(1);
}

TEST_F(ProfileTest, OverspendingStopsAtZeroAndEarnsNothing) {
  CurrencyManager::AddSoft(100);
  // Drops the reports of the opening gain, so that the check below sees the spend alone.
  TakeSent();
  std::vector<std::pair<int, int>> changes;
  UserData::OnSoftCurrencyChanged->Add(
      [&](int changed, int balance) { changes.emplace_back(changed, balance); });
  CurrencyManager::AddSoft(-150);
  // Of the 150 asked for, 100 could be spent. Both the report and the event carry that 100 as a
  // positive amount, next to a balance of 0.
  EXPECT_THAT(TakeSent(), ElementsAre("soft_currency_spend=100", "soft_currency=0"));
  EXPECT_THAT(changes, ElementsAre(std::pair{100, 0}));
}

TEST_F(ProfileTest, AFortuneDoesNotWrapRound) {
  CurrencyManager::AddSoft(INT32_MAX);
  // A plain 32-bit addition would overflow here, so the balance has to stay at the largest value.
  CurrencyManager::AddSoft(5);
  EXPECT_EQ(CurrencyManager::TotalSoft(), INT32_MAX);
}

TEST_F(ProfileTest, CashSavesOnRequestAndTokensAlways) {
  CurrencyManager::AddSoft(10);
  // The last argument holds back the save: the file still says 10 while the live balance is 15.
  // The tokens below write the file although both their flags are false, and the 5 held back goes
  // with them.
  CurrencyManager::AddSoft(5, {}, {}, false);
  EXPECT_EQ(Saved()->TotalSoftCurrency(), 10);
  CurrencyManager::Add(50, CurrencyType::Hard, {}, {}, false, false);
  EXPECT_EQ(Saved()->TotalSoftCurrency(), 15);
  EXPECT_EQ(Saved()->TotalHardCurrency(), 50);
}

TEST_F(ProfileTest, StreaksMoveTheRatingDownToZeroAtMost) {
  User().SetWinStreak(3);
  User().SetWinPoint(0.f);
  User().SetLevelPoint();
  EXPECT_FLOAT_EQ(User().LevelPoint(), 0.8f);
  // A losing streak ends the winning one, and the rating, which was 0.8, is held at 0 and does not
  // turn negative.
  User().SetLoseStreak(2);
  User().SetLevelPoint();
  EXPECT_EQ(User().WinStreak(), 0);
  EXPECT_EQ(User().LevelPoint(), 0.f);
}

TEST_F(ProfileTest, TheLevelShownStopsAtItsMaximum) {
  LevelData level;
  level.processStep = 3;
  level.processScale = 1.5f;
  level.levelMax = 3;
  level.process = 5000.f;
  while (level.IsLevelUp()) level.LevelUp();
  EXPECT_EQ(level.Level(), 3);
  // Four level-ups are paid for, the last at the same 1013 as the third, while the level shown
  // stays at 3. The 961 left over is too little for another, so the loop ends.
  EXPECT_EQ(level.process, 5000.f - 1004.f - 1009.f - 1013.f - 1013.f);
}

TEST_F(ProfileTest, TheConfigurationRepairsUnusableValues) {
  GameConfig config;
  EXPECT_EQ(config.CarPriceRepairScale(), 0.125f);
  config.SetHealthBot(1);
  config.SetQuestMission(30.f);
  // NaN compares false with any bound, so a range check has to be written in a way that catches it
  // too.
  config.SetQuestTimeOut(std::nanf(""));
  config.SetAdUseNativeBannerSwitch(0);
  config.SetAdUseBannerSwitch(0);
  config.SetRewardByAd(0);
  EXPECT_EQ(config.HealthBot(), 50);
  EXPECT_EQ(config.QuestMission(), 90.f);
  EXPECT_EQ(config.QuestTimeOut(), 90.f);
  // Zero is a usable value for this switch and is kept, while the banner switch below turns a zero
  // into 2.
  EXPECT_EQ(config.AdUseNativeBannerSwitch(), 0);
  EXPECT_EQ(config.AdUseBannerSwitch(), 2);
  EXPECT_EQ(config.RewardByAd(), 500);
  // The stored form holds the repaired 50 as well, and not the 1 that was set.
  EXPECT_EQ(foundation::ToStored(config).Get<int>("_healthBot"), 50);
}

}  // namespace
}  // namespace ks::data
