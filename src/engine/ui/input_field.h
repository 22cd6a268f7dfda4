#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ks::inline engine {

/// Takes the keyboard from a tap on it until Return, Escape or a tap elsewhere. Typing goes to the end.
class InputField final : public Selectable {
 public:
  Ref<Text> label;
  Ref<Graphic> placeholder;  ///< Optional; drawn while the text is empty.
  Ref<Graphic> caret;        ///< Optional; a child of the label.
  int characterLimit = 0;    ///< 0 for none.
  bool multiLine = false;    ///< Return then starts a new line.
  Signal<std::string> onValueChanged;
  Signal<std::string> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetFocused(bool focused);

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerData&) override;
  void OnKey(std::string_view key);
  void ShowText();

  std::string text_;
  bool focused_ = false;
};

}  // namespace ks::inline engine
