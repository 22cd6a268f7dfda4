#pragma once

#include "foundation/ui/ui_anim.h"

namespace ks::widgets {

/// The game's one confirm box. It shows every text in capitals.
class PopupMessage : public Component {
 public:
  static inline Global<Ref<PopupMessage>> instance;

  Ref<foundation::UIAnim> anim;
  Ref<Text> title;
  Ref<Text> message;
  Ref<Button> confirmButton;
  Ref<Text> contentConfirmButton;
  Ref<Button> cancelButton;
  Ref<Text> contentCancelButton;

  /// Either button hides the popup; `onHide` runs when it has gone, and then that button's action. An empty
  /// label keeps the previous one, and with neither label nor action there is no cancel button. A call while
  /// the popup is up replaces everything but `onHide`.
  static void Show(std::string_view title, std::string_view message, std::string_view contentConfirmButton,
                   Callback confirmAction = {}, std::string_view contentCancelButton = {},
                   Callback cancelAction = {}, Callback onHide = {});

 private:
  void OnWake() override { instance = this; }

  void Offer(Button& button, Ref<Text> label, std::string_view text, Callback action);
};

}  // namespace ks::widgets
