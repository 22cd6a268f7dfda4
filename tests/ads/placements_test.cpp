/*
 * Checks how placements get through their lists of units when consent, the network or a fill
 * fails. Some tests bring up the whole manager with Start, while others spawn one placement and
 * run its load coroutine themselves. A failure has to be set on the platform before the load it is
 * meant for. The outcome is read from answers, from analytics events or from the units asked for.
 */
#include "ads/ads_test.h"
#include "ads/placements/admob_interstitial.h"
#include "ads/placements/admob_native_ui.h"

namespace ks::ads {
namespace {

using platform::AdFormat;

AdmobNativeUI& Prepare(AdmobNativeUI& native, UnitIds units) {
  AdsManager::GameConfig().adUseNative = true;
  native.adUnitIdAndroidList = std::move(units);
  native.isAutoReload = true;
  return native;
}

TEST_F(AdsTest, NothingIsRequestedWhileConsentIsRequired) {
  Platform().consent.failure = platform::ConsentSettings::Failure::StillRequired;
  Start();
  AdsManager::ShowVideoReward(Listener());
  AdsManager::ShowMrec(BannerPos::Center);
  Prepare(Spawn<AdmobNativeUI>(), {"n1"}).LoadAd();
  RunSeconds(5.f);
  // Only the video request answers its caller; the rectangle and the native ad stay silent.
  EXPECT_THAT(answers, ElementsAre("ShowNotAvailable Reward"));
  EXPECT_TRUE(platform::LocalPlatform::Current().Ads().Orders().empty());
}

TEST_F(AdsTest, ConsentReportsEachStep) {
  Sink().ClearRecent();
  Finish(UMP::DOGatherConsent());
  EXPECT_THAT(Sink().EventNames(), ElementsAre("ump_check", "ump_loadshow", "ump_loadshow_success",
                                               "ump_status_obtained", "ump_can_request_true"));
}

TEST_F(AdsTest, TheConsentFormsReportTheirFailures) {
  Finish(UMP::DOGatherConsent());
  Sink().ClearRecent();
  UMP::ShowPrivacyOptionsForm({});
  RunSeconds(2.f);
  Platform().consent.failure = platform::ConsentSettings::Failure::FormFails;
  UMP::ShowPrivacyOptionsForm({});
  RunSeconds(2.f);
  EXPECT_THAT(Sink().EventNames(), ElementsAre("ump_option_show", "ump_option_show_success",
                                               "ump_option_show", "ump_option_show_error"));

  Sink().ClearRecent();
  // With true the consent is reset first, so the trail opens with ump_reset and ump_check_again
  // instead of ump_check. The form still fails here and the status stays required, yet requests
  // are allowed.
  Finish(UMP::DOGatherConsent(true));
  EXPECT_THAT(Sink().EventNames(),
              ElementsAre("ump_reset", "ump_check_again", "ump_loadshow", "ump_loadshow_error",
                          "ump_status_required", "ump_can_request_true"));
}

TEST_F(AdsTest, TheStartInterstitialGetsPastEmptyAndSilentUnits) {
  Platform().ads.units["silent"] = Failure::NeverAnswers;
  auto& ad = Spawn<AdmobInterstitial>();
  ad.InitAd({"", "silent", "good"}, "open", "open");
  ad.StartRoutine(ad.IELoadAds(Listener(), true));
  // Long enough for the silent unit to run out its time, after which the good one is still tried
  // and loads.
  RunSeconds(31.f);
  EXPECT_THAT(answers, ElementsAre("LoadNotAvaiable AppOpen", "LoadTimeOut AppOpen", "LoadAvaiable AppOpen"));
}

TEST_F(AdsTest, TheRectangleGetsPastEmptyAndSilentUnitsAndIgnoresALateAnswer) {
  Platform().ads.units = {{"late", Failure::Slow}, {"bad", Failure::NoFill}};
  // The answer comes at 35 s, after the unit was given up but within the 40 s run. If it were
  // accepted, it would add a fourth answer or make the ad showable.
  Platform().ads.slowDelay = 35.f;
  auto& ad = Spawn<AdmobMrec>();
  ad.InitAd({"", "late", "bad"}, "open", "open");
  ad.StartRoutine(ad.IELoadAds([this](auto, AdEvent event) { answers.push_back(ToText(event)); }));
  RunSeconds(40.f);
  EXPECT_THAT(answers, ElementsAre("LoadNotAvaiable", "LoadTimeOut", "LoadNotAvaiable"));
  EXPECT_FALSE(ad.IsCanShowAd());
}

TEST_F(AdsTest, TheBannerMovesOnAfterAFailureAndAfterItsPaidImpressions) {
  Platform().ads.units["b1"] = Failure::NoFill;
  Config().SetAdUseBannerSwitch(2);
  Config().SetAdUseBannerTimeReLoad(10);
  Start();
  RunSeconds(55.f);  // 5 s to the retry, then impressions after 1 s and 46 s.
  EXPECT_THAT(UnitsAskedFor(AdFormat::Banner), ElementsAre("b1", "b2"));
  // The second impression falls at about 5 + 46 = 51 s and the reload wait of 10 s ends near 61 s.
  // That is after the check at 55 s and before this one at 63 s.
  RunSeconds(8.f);
  EXPECT_THAT(UnitsAskedFor(AdFormat::Banner), ElementsAre("b1", "b2", "b1"));
}

TEST_F(AdsTest, OfflineEachUnitIsAskedOnce) {
  Platform().network = platform::Reachability::None;
  auto& ad = Spawn<AdmobInterstitial>();
  ad.InitAd({"a", "b"}, "open", "open");
  Finish(ad.IELoadAds({}, true));
  EXPECT_THAT(UnitsAskedFor(AdFormat::Interstitial), ElementsAre("a", "b"));
}

TEST_F(AdsTest, TheAppOpenAdKeepsItsTestUnitAndTimesOut) {
  Start();
  AdsSettings::Instance().useAdmobTestAdUnitId = true;
  Platform().ads.failure = Failure::NeverAnswers;
  // The last argument is the time limit; a single frame is enough, as the unit never answers. The
  // test unit is asked for in place of o1 although the switch was set after Start.
  Finish(AdsManager::ADMOB()->DOShowAppOpen(Listener(), "app_open", "default", frameTime));
  EXPECT_THAT(answers, ElementsAre("LoadTimeOut AppOpen"));
  EXPECT_THAT(UnitsAskedFor(AdFormat::AppOpen), ElementsAre(std::string(test_units::kAppOpen.android)));
}

TEST_F(AdsTest, ANativeAdSwitchesItsUnitAtTheFourthFailure) {
  Start();
  Platform().ads.formats[AdFormat::Native] = Failure::NoFill;
  // Without units this one adds nothing to the list, so all five orders come from the second.
  Prepare(Spawn<AdmobNativeUI>(), {}).LoadAd();
  Prepare(Spawn<AdmobNativeUI>(), {"n1", "n2"}).LoadAd();
  RunSeconds(95.f);
  EXPECT_THAT(UnitsAskedFor(AdFormat::Native), ElementsAre("n1", "n1", "n1", "n1", "n2"));
}

}  // namespace
}  // namespace ks::ads
