/*
 * Builds the ad stack on the local platform: the consent object, the dispatcher, and a manager
 * whose adapters and placements sit on its own node. The constructor only assembles these. Start
 * then gathers consent and initialises the manager, which leaves a test room to change settings or
 * set failures in between. Results are read back as text in answers, or as the unit ids that the
 * platform was asked for.
 */
#pragma once

#include "ads/adapters/admob_app_open.h"
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/ads_manager.h"
#include "ads/placements/admob_mrec.h"
#include "ads/ump.h"
#include "engine/audio/audio_listener.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "platform/local/ad_server.h"
#include "services/services_test.h"

namespace ks::ads {

using Failure = platform::LocalAdSettings::Failure;
using testing::Contains;
using testing::ElementsAre;

/// An ad manager without a screen, on the local platform, with analytics running.
class AdsTest : public services::ServicesTest {
 protected:
  AdsTest() {
    frameTime = 0.05f;
    // Both at 15 s give the tests round limits to place LastTimeShowAd against.
    Config().timePlayToShowAd = Config().timePlayToShowAdReduce = 15.f;
    auto settings = std::make_shared<AdsSettings>();
    settings->adsNetWork = {AdMediation::ADMOB};
    settings->useBanner = AdMediation::ADMOB;
    AdUnitId& units = settings->ADMOB_Android;
    units.bannerIds = {"b1", "b2"};
    units.interIds = {"i1", "i2"};
    units.rewardIds = {"r1", "r2"};
    units.rewardInterIds = {"ri1"};
    units.mrecIds = {"m1"};
    units.appOpenIds = {"o1"};
    AdsManager::SetSettingsAds(settings);

    Spawn<foundation::MainThreadDispatcher>();
    Spawn<UMP>();
    Spawn<AdsManager>([](AdsManager& manager) {
      Node& node = manager.GetNode();
      manager.iron = node.Add<IronHelper>();
      manager.max = node.Add<MaxHelper>();
      manager.admob = node.Add<AdmobHelper>();
      manager.admob->mRec = node.Add<AdmobMrec>();
      manager.admob->appOpen = node.Add<AdmobAppOpen>();
    });
    StartAnalytics();
  }

  // Consent comes first, since nothing is requested while it is still required. The last step
  // gives the first loads ten frames of 0.05 s to be answered.
  void Start() {
    Finish(UMP::DOGatherConsent());
    Finish(AdsManager::DOInit());
    RunSeconds(0.5f);
  }
  AdCallback Listener() {
    return [this](AdEvent event, AdType type) { answers.push_back(fmt::format("{} {}", event, type)); };
  }
  // Keeps the order and the repeats, so a retry or a turn of units shows up in the list.
  static std::vector<std::string> UnitsAskedFor(platform::AdFormat format) {
    std::vector<std::string> units;
    for (const auto& order : platform::LocalPlatform::Current().Ads().Orders()) {
      if (order.format == format) units.push_back(order.unitId);
    }
    return units;
  }
  // A request that left the time scale, the volume or a hold behind would keep the game frozen or
  // silent after its answer.
  static bool IsGameRunning() {
    return Time::Scale() == 1.f && AudioListener::Volume() == 1.f && !Time::IsHeld();
  }

  std::vector<std::string> answers;
};

}  // namespace ks::ads
