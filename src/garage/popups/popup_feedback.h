#pragma once

#include "foundation/ui/ui_anim.h"

namespace ks::garage {

/// Takes a few words from a player who would not rate the game, and posts them to a web form.
class PopupFeedback : public Component {
 public:
  using ResultCallback = std::function<void(bool posted)>;

  static inline Global<Ref<PopupFeedback>> instance;

  Ref<foundation::UIAnim> anim;  ///< The one on its node, when unset.
  Ref<Text> message;
  std::string messageContent = "Can we make it better? Tell us about your experience or suggest?";
  Ref<InputField> contentFeedback;
  Ref<Button> submitFeedbackButton;

  // Nothing is posted while the host or the id is empty.
  std::string formHost;  ///< With its scheme, and no slash at its end.
  std::string googleFormID;
  std::string urlGoogleForm = "/forms/d/e/{0}/formResponse";
  // The form's names for its fields. An empty one is left out.
  std::string entryFeedbackId = "entry.123456789";
  std::string entryUserId = "entry.123456789";
  std::string entryFacebookeId = "entry.123456789";
  std::string entryUserData = "entry.123456789";

  static void ShowFeedback(int star);
  void Feedback(int star);
  void SubmitFeedback(int star);
  /// Hides it, if it is fully shown.
  void Hide();
  Routine PostFeeback(std::string feedback, std::string userId, std::string facebookeId,
                      ResultCallback result);

 private:
  void OnWake() override;
};

}  // namespace ks::garage
