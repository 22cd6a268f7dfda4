/*
 * Builds the debug overlay: a frame counter, a panel of player-data operations beside a text
 * readout, an ads panel and two mute switches. Two gates nest here. The outer box follows the
 * debug mode's change signal, and the inner one follows that mode's show/hide toggle. The data hub
 * is written to while the overlay is built, so its instance has to exist before.
 */
#include "content/ads/ads_content.h"
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "data/hub/data_manager.h"
#include "device/audio/music_manager.h"
#include "device/audio/sound_manager.h"
#include "flow/developer/fps_counter.h"
#include "services/debug/debug_mode.h"

namespace ks::content {
namespace {

using namespace theme;
using data::DataManager;

constexpr int kGiftTokens = 100;

/// Follows the volume, which the settings change too.
Toggle& AddMuteSwitch(Node& row, std::string name, std::string_view caption, Signal<float>& onVolumeChanged) {
  Toggle& toggle = Switch(row, std::move(name), caption, Sized(380, kMinTouchSize));
  // Setting the switch without notifying keeps a volume change from coming back as if the player
  // had tapped it. A volume of 0 shows as off, and 0.3 shows as on just like 1.
  onVolumeChanged.Add(toggle, [&toggle](float volume) { toggle.SetOnWithoutNotify(volume != 0.f); });
  return toggle;
}

}  // namespace

void AddDeveloperTools(Node& debugMode, device::MusicManager& music, device::SoundManager& sound) {
  Node& tools = Box(debugMode, "DeveloperTools");
  Text& rate = Number(tools, "FPS", "", Top(0, 8, 260, 44), {.size = 32, .outlined = true});
  auto& counter = rate.GetNode().Add<flow::FPSCounter>();
  counter.Text = rate;
  // Unscaled time, so that a slowed or paused game clock does not distort the rate.
  counter.DeltaType = flow::FPSCounter::DeltaTimeType::Unscaled;

  Node& opened = Box(tools, "Opened");
  Node& panel = UprightPanel(opened, "DataPanel", TopRight(480, 280, 900, 430));
  DataManager::instance->playerInfo =
      Label(panel, "PlayerInfo", "", Fill(28, 390, 20, 20), {.size = kMinTextSize, .align = kAlignTopLeft});
  Node& column = Column(panel, "Operations", TopRight(24, 24, 340, 390), 10.f);
  // Wraps each operation so that the readout is refreshed right after it; a new button needs no
  // refresh of its own. The operation is captured by value because the click comes long after this
  // function has returned.
  const auto add = [&column](std::string name, std::string_view text, Callback operation) {
    SecondaryButton(column, std::move(name), text, Sized(330, kMinTouchSize)).button.onClick.Add([operation] {
      operation();
      DataManager::instance->UpdateInfo();
    });
  };
  add("UnlockAll", "UNLOCK ALL", [] { DataManager::instance->UnlockAll(); });
  add("AddCurrency", "ADD CASH", [] { DataManager::instance->AddCurrency(kGiftTokens); });
  add("ResetData", "RESET DATA", [] { DataManager::instance->ResetData(); });
  AddAdsDebugPanel(opened, TopRight(509, 598, 330, kMinTouchSize));

  Node& mutes = Row(UprightPanel(opened, "SoundPanel", TopRight(480, 160, 900, 110)), "Mutes", Fill(), 60.f);
  music.musicToogle = AddMuteSwitch(mutes, "DebugMusic", "Music", *device::MusicManager::OnVolumeChanged);
  sound.soundToogle = AddMuteSwitch(mutes, "DebugEffects", "Effects", *device::SoundManager::OnVolumeChanged);

  // Closed until the toggle reports a change to on. The readout is refreshed at that moment, since
  // the data may have changed while the panel was hidden.
  opened.SetActive(false);
  debugMode.Get<services::DebugMode>()->showHideToggle->onValueChanged.Add(opened, [&opened](bool isOn) {
    opened.SetActive(isOn);
    DataManager::instance->UpdateInfo();
  });
  tools.SetActive(false);
  services::DebugMode::OnChanged->Add(tools, [&tools](bool isOn) { tools.SetActive(isOn); });
}

}  // namespace ks::content
