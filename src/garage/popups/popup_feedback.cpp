/*
 * Collects a short text from the player, logs it as an analytics event and posts it to a web form.
 * OnWake's listeners hold the submit button back while a typed text is too short. ShowFeedback
 * opens the popup with a star count, which the click handler carries to SubmitFeedback; that
 * queues PostFeeback on the main thread dispatcher and closes the popup without waiting for the
 * reply.
 */
#include "garage/popups/popup_feedback.h"

#include "data/hub/data_manager.h"
#include "data/save/save_layout.h"
#include "engine/net/http_request.h"
#include "engine/scene/engine.h"
#include "foundation/files/stored_json.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "garage/optional_widgets.h"
#include "platform/phone.h"
#include "platform/services.h"
#include "services/analytics/firebase_manager.h"
#include "widgets/ui_toast.h"

namespace ks::garage {
namespace {

using data::DataManager;
using widgets::UIToast;

// With 11 characters typed the submit button is disabled, with 12 it is enabled.
constexpr int kLeastCharacters = 12;

}  // namespace

void PopupFeedback::OnWake() {
  instance = this;
  if (!anim) anim = GetNode().Get<foundation::UIAnim>();
  SetLabel(message, messageContent);
  contentFeedback->onValueChanged.Add(this, [this](const std::string& text) {
    submitFeedbackButton->SetInteractable(CountCharacters(text) >= kLeastCharacters);
  });
  contentFeedback->onEndEdit.Add(this, [](const std::string& text) {
    if (!text.empty() && CountCharacters(text) < kLeastCharacters)
      UIToast::ShowNotice("Feedback should be more than 12 characters");
  });
}

void PopupFeedback::ShowFeedback(int star) {
  if (instance) instance->Feedback(star);
}

void PopupFeedback::Feedback(int star) {
  anim->Show([this, star] {
    contentFeedback->SetText("");
    // Comes after SetText, whose change listener may disable the button. An empty form can
    // therefore be submitted, which just closes the popup.
    submitFeedbackButton->SetInteractable(true);
    // Replaced at each showing, or the handler with an earlier star count would submit as well.
    ReplaceClick(submitFeedbackButton, this, [this, star] { SubmitFeedback(star); });
  });
}

void PopupFeedback::SubmitFeedback(int star) {
  // Disabled first, so a second click while the popup is hiding does not send the text again.
  submitFeedbackButton->SetInteractable(false);
  const std::string text = contentFeedback->GetText();
  if (text.empty()) return anim->Hide();

  services::FirebaseManager::LogEvent("ad_init_exception",
                                      {{"appBundleID", Engine::Settings().identifier},
                                       {"platform", ToText(platform::Get().Phone().Kind())},
                                       {"content", text},
                                       {"star", star}});
  foundation::MainThreadDispatcher::Enqueue(PostFeeback(text, DataManager::UserData()->user_id, "", {}));
  anim->Hide([] { UIToast::ShowLoading("Thank you for taking out the time!"); });
}

void PopupFeedback::Hide() {
  if (anim->Status() == foundation::UIAnimStatus::IsShow) anim->Hide();
}

// The strings are taken by value because the coroutine can outlive the call that created it.
Routine PopupFeedback::PostFeeback(std::string feedback, std::string userId, std::string facebookeId,
                                   ResultCallback result) {
  bool posted = false;
  if (!entryFeedbackId.empty() && !googleFormID.empty() && !formHost.empty()) {
    FormFields fields = {{entryFeedbackId, feedback},
                         {entryUserId, userId},
                         {entryFacebookeId, facebookeId},
                         {entryUserData, foundation::ToJson(*DataManager::UserData()).Dump()}};
    // Tests the form's name for the field, not the value, so a named field with an empty value is
    // still sent.
    std::erase_if(fields, [](const auto& field) { return field.first.empty(); });
    const HttpRequest request = HttpRequest::PostForm(
        formHost + ReplaceAll(urlGoogleForm, "{0}", PercentEncode(googleFormID)), fields);
    co_await request.Finished();
    posted = static_cast<bool>(request.Reply());
    Log::Write(posted ? LogLevel::Info : LogLevel::Error,
               posted ? std::string("Form upload complete!") : request.Reply().Message());
  }
  // Also runs, with false, when the form is not set up and nothing was sent.
  if (result) result(posted);
}

}  // namespace ks::garage
