/*
 * Keeps a chosen index into a list of strings, and builds the open list from a template, one item
 * for each option. A tap opens or closes the list. An item's toggle closes it first and then goes
 * through SetValue, which updates the caption before it raises the event.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/screen.h"
#include "engine/ui/toggle.h"

namespace ks::inline engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // A choice beyond the end of the new options falls back to the first, without raising
  // onValueChanged.
  if (value_ >= std::ssize(options_)) value_ = 0;
  Close();
  ShowValue();
}

void Dropdown::SetValue(int index) {
  index = Clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
  if (std::exchange(value_, index) == index) return;
  ShowValue();
  onValueChanged(index);
}

void Dropdown::Open() {
  for (const Ref<Node>& old : itemParent->CopyChildren()) old->DestroyNow();
  for (int i = 0; i < std::ssize(options_); ++i) {
    item->Instantiate({.parent = itemParent}, [this, i](Node& root) {
      root.SetName(options_[i]);
      root.GetInChildren<Text>(Search::IncludeInactive)->SetText(options_[i]);
      Toggle& toggle = *root.GetInChildren<Toggle>(Search::IncludeInactive);
      toggle.SetOn(i == value_);
      // Added after SetOn, so that marking the present choice does not count as a tap.
      toggle.onValueChanged.Add(this, [this, i](bool) {
        Close();
        SetValue(i);
      });
    });
  }
  list->SetActive(true);
  KeepListOnScreen();
}

void Dropdown::KeepListOnScreen() {
  UiRect& rect = list->GetOrAdd<UiRect>();
  const Rect area = rect.ScreenRect();
  if (area.y >= 0.f && area.Max().y <= static_cast<float>(Screen::Height())) return;
  // Mirrored to the other side of the caption.
  Vec3 position = list->LocalPosition();
  // With both centres at 0 in their own rectangles, a list at y -80 moves to 80.
  position.y = 2.f * (GetRect().LocalRect().Center().y - rect.LocalRect().Center().y) - position.y;
  list->SetLocalPosition(position);
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
}

// A tap on the blocker behind the list has no handler of its own, and so arrives here too.
void Dropdown::OnPointerClick(const PointerData&) {
  if (list->IsActiveSelf()) return Close();
  if (IsInteractable()) Open();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::ShowValue() {
  if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

}  // namespace ks::inline engine
