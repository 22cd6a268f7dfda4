/*
 * Holds two small widgets: a button that fades materials to its colour, and a toggle that can keep
 * its state in the preferences. The toggle restores that state in OnWake and listens for changes
 * from OnStart on. Its node's name is the storage key, so toggles with equal names share one
 * state.
 */
#include "garage/screen/garage_widgets.h"

#include "engine/storage/preferences.h"
#include "garage/optional_widgets.h"

namespace ks::garage {

void ButtonColor::OnWake() {
  OnClick(button, this, [this] {
    for (const MaterialPtr& material : materials) {
      // Read before the target colour is set, or the fade would start where it ends.
      const Rgba before = material->GetColor(property::kColor);
      material->SetColor(property::kColor, color);
      Tween::Value(before, color, 0.5f, [material](Rgba now) { material->SetColor(property::kColor, now); });
    }
  });
}

void UIToggle::OnWake() {
  instance = this;
  if (!toggle) toggle = GetNode().Get<Toggle>();
  if (!toggle) return;
  if (autoSaveLoad) toggle->SetOn(Preferences::GetInt(GetNode().Name(), toggle->IsOn()) == 1);
  // The listener is attached later, in OnStart, so the first state is passed on directly here.
  OnValueChanged(toggle->IsOn());
}

void UIToggle::OnStart() {
  if (toggle) toggle->onValueChanged.Add(this, &UIToggle::OnValueChanged);
  UpdateStatus();
}

bool UIToggle::IsOn() const { return toggle && toggle->IsOn(); }

void UIToggle::SetOn(bool on) {
  if (toggle) toggle->SetOn(on);
}

void UIToggle::UpdateStatus() { SetLabel(status, IsOn() ? keyOn : keyOff); }

void UIToggle::OnChangedAction(std::function<void(bool)> action) {
  if (toggle) toggle->onValueChanged.Add(this, std::move(action));
}

// Without autoSaveLoad the label is left alone and just the matching event runs.
void UIToggle::OnValueChanged(bool isOn) {
  if (autoSaveLoad) {
    UpdateStatus();
    Preferences::SetInt(GetNode().Name(), isOn);
    Preferences::Save();
  }
  (isOn ? isOnEvent : isOffEvent)();
}

}  // namespace ks::garage
