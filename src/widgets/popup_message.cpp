#include "widgets/popup_message.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ks::widgets {

void PopupMessage::Show(std::string_view title, std::string_view message,
                        std::string_view contentConfirmButton, Callback confirmAction,
                        std::string_view contentCancelButton, Callback cancelAction, Callback onHide) {
  if (!instance) return Log::Error("PopupMessage NULL");
  PopupMessage& popup = **instance;
  popup.title->SetText(ToUpper(title));
  popup.message->SetText(ToUpper(message));
  popup.Offer(*popup.confirmButton, popup.contentConfirmButton, contentConfirmButton,
              std::move(confirmAction));
  popup.cancelButton->GetNode().SetActive(cancelAction || !contentCancelButton.empty());
  popup.Offer(*popup.cancelButton, popup.contentCancelButton, contentCancelButton, std::move(cancelAction));
  popup.anim->Show({}, {}, std::move(onHide));
}

void PopupMessage::Offer(Button& button, Ref<Text> label, std::string_view text, Callback action) {
  if (!text.empty()) label->SetText(ToUpper(text));
  button.onClick.RemoveAll(this);
  button.onClick.Add(this, [this, action = std::move(action)] { anim->Hide(action); });
}

}  // namespace ks::widgets
