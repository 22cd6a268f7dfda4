#include "services/debug/debug_mode.h"

#include "data/hub/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "foundation/framework/debug_flag.h"
#include "foundation/framework/singleton.h"
#include "widgets/ui_toast.h"

namespace ks::services {
namespace {

constexpr int kTapsToSwitchOn = 10;
constexpr int kNitroGift = 99;
constexpr float kPanelAlpha = 0.1f;

}  // namespace

bool DebugMode::IsOn() { return foundation::DebugFlag::IsOn(); }

void DebugMode::SetIsOn(bool isOn) {
  if (!isOn && instance) instance->count_ = 0;
  foundation::DebugFlag::Store(isOn);
  Log::Info("Debug mode is {}", isOn ? "ON" : "OFF");
  (*OnChanged)(isOn);
}

void DebugMode::SetCount(int value) {
  if (!instance) return;
  instance->count_ = value;
  if (value == kTapsToSwitchOn) {
    SetIsOn(true);
    widgets::UIToast::ShowNotice("Debug mode is ON");
  } else if (value > kTapsToSwitchOn) {
    SetIsOn(false);
  }
}

bool DebugMode::IsAutoPlay() {
  return instance && instance->autoPlayToggle && instance->autoPlayToggle->IsOn();
}

bool DebugMode::IsSlowMotion() {
  return instance && instance->slowMotionToggle && instance->slowMotionToggle->IsOn();
}

void DebugMode::OnWake() { foundation::KeepFirst(instance, *this); }

void DebugMode::OnStart() {
  (*OnChanged)(IsOn());
  if (slowMotionToggle)
    slowMotionToggle->onValueChanged.Add(this,
                                         [this](bool isOn) { Time::SetScale(isOn ? slowMotion : 1.f); });
  if (showHideToggle) {
    showHideToggle->onValueChanged.Add(
        this, [this](bool isOn) { ShowHideButtons(showHideToggle->GetNode().Name(), isOn); });
  }
  if (Nitro99) Nitro99->onClick.Add(this, [] { data::DataManager::UserData()->nitro += kNitroGift; });
  if (RepairCar) RepairCar->onClick.Add(this, [] { Log::Info("TODO: Repair Bike"); });
}

void DebugMode::ShowHideButtons(std::string_view buttonName, bool active) {
  Node& panel = GetNode().Child(0);
  if (const Ref<Image> backdrop = panel.Get<Image>()) backdrop->color.a = active ? kPanelAlpha : 0.f;
  for (const Ref<Node>& widget : panel.CopyChildren()) {
    if (widget->Name() != buttonName) widget->SetActive(active);
  }
}

}  // namespace ks::services
