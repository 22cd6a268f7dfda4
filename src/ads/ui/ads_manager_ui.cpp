/*
 * Ties the controls of the debug panel to the ads code by name. A toggle or button hands its
 * eventName to TriggerEvent, which writes the flag that FlagOf finds for it or runs a test.
 * OnEnable reads through FlagOf as well, so a toggle shows the current value whenever it appears.
 */
#include "ads/ui/ads_manager_ui.h"

#include "data/hub/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace ks::ads {
namespace {

using namespace test_names;

/// The plain flag that a control switches, if it has one.
bool* FlagOf(std::string_view eventName) {
  if (eventName == kForceBackup) return &*AdsManager::TestForceBackup;
  if (eventName == kUseTest) return &AdsManager::SettingsAds().useAdmobTestAdUnitId;
  if (eventName == kUseBackup) return &AdsManager::GameConfig().adUseBackup;
  if (eventName == kUseBackupBannerInter) return &AdsManager::GameConfig().adUseBackupBannerInter;
  if (eventName == kUseBackupRewardInter) return &AdsManager::GameConfig().adUseBackupRewardInter;
  return nullptr;
}

}  // namespace

void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
  if (!instance) return;
  if (bool* flag = FlagOf(eventName)) *flag = isOn;
  // Set through the user data and not through a pointer, so FlagOf does not know this name and
  // OnEnable has a line of its own for it.
  if (eventName == kIsRemoveAds) UserData().SetIsRemovedAds(isOn);
  // The tests from here on ignore isOn: a toggle bound to one of them would run it when switched
  // off, too.
  if (eventName == kInterstitial) TestInterstitial();
  if (eventName == kVideoReward) TestVideoReward();
  if (eventName == kMrecDefault) ShowMrec(BannerPos::TopCenter, {0, -32});
}

void AdsManagerUI::OnWake() {
  if (!toggle) toggle = GetNode().Get<Toggle>();
  if (!button) button = GetNode().Get<Button>();
  if (toggle)
    toggle->onValueChanged.Add(this, [this](bool isOn) { AdsManager::TriggerEvent(eventName, isOn); });
  // A button has no state and passes true, so one that is bound to a flag can switch it on but not
  // off.
  if (button) button->onClick.Add(this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
  if (!toggle) return;
  if (const bool* flag = FlagOf(eventName)) toggle->SetOn(*flag);
  if (eventName == kIsRemoveAds) toggle->SetOn(AdsManager::UserData().IsRemovedAds());
}

}  // namespace ks::ads
