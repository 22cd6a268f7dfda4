/*
 * Edits a string from the keyboard while the field has focus. The input system's typist refers to
 * the focused field, and SetFocused hands it over from one field to the next. Typing, Return and
 * Backspace all go through SetText, which applies the limit, refreshes the label and the
 * placeholder, and then raises onValueChanged.
 */
#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace ks::inline engine {

namespace {

constexpr float kBlinkPeriod = 1.f;  // Seconds.

}  // namespace

void InputField::SetText(std::string_view text) {
  if (characterLimit > 0) text = FirstCharacters(text, characterLimit);
  if (text == text_) return;
  text_ = std::string(text);
  ShowText();
  onValueChanged(text_);
}

void InputField::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  Ref<Object>& typist = UseSystem<InputSystem>().typist;
  if (focused) {
    // Must come before the assignment, because the other field clears typist as it leaves.
    if (const auto other = typist.As<InputField>()) other->SetFocused(false);
    typist = this;
  } else {
    typist = {};
    // Comes after typist is cleared, so a handler that focuses another field is not undone.
    onEndEdit(text_);
  }
}

void InputField::OnWake() {
  Selectable::OnWake();
  InputSystem& input = UseSystem<InputSystem>();
  input.onKeyDown.Add(this, &InputField::OnKey);
  input.onText.Add(this, [this](std::string_view typed) {
    if (focused_ && !Input::IsBlocked()) SetText(text_ + std::string(typed));
  });
  UseSystem<UiSystem>().router.onTouched.Add(this, [this](Ref<Node> node) {
    if (!node || !node->IsUnder(GetNode())) SetFocused(false);
  });
  if (label) label->style.richText = false;
  ShowText();
}

void InputField::OnLateUpdate() {
  if (!label) return;
  if (caret) caret->SetEnabled(focused_ && Repeat(Time::RealElapsed(), kBlinkPeriod) < kBlinkPeriod / 2.f);
  if (!focused_) return;

  // Once the text outgrows the field, its end stays in view.
  const int axis = multiLine ? 1 : 0;
  const bool overflows = label->PreferredSize(axis) > label->GetRect().Size()[axis];
  // A single line moves from left (0) to right (1) when it overflows; several lines move from top
  // (1) to bottom (0).
  label->style.align[axis] = overflows == multiLine ? 0.f : 1.f;
  if (caret)
    caret->GetNode().SetLocalPosition({label->GetRect().LocalRect().Min() + label->Placed().EndPen(), 0.f});
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  SetFocused(false);
}

// A tap while the field is locked also drops any focus it still has.
void InputField::OnPointerClick(const PointerData&) { SetFocused(IsInteractable()); }

void InputField::OnKey(std::string_view key) {
  if (!focused_ || Input::IsBlocked()) return;
  const bool isReturn = key == "Return" || key == "Keypad Enter";
  // With no text left the key does nothing, and the count below cannot reach -1.
  if (key == "Backspace" && !text_.empty()) {
    SetText(FirstCharacters(text_, CountCharacters(text_) - 1));
  } else if (isReturn && multiLine) {
    SetText(text_ + '\n');
  } else if (isReturn || key == "Escape") {
    SetFocused(false);
  }
}

void InputField::ShowText() {
  if (label) label->SetText(text_);
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace ks::inline engine
