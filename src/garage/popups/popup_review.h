#pragma once

#include "foundation/ui/ui_anim.h"

namespace ks::garage {

/// Asks for a rating on the way to the garage after a completed run: once a launch, twice an install.
class PopupReview : public Component {
 public:
  static inline Global<Ref<PopupReview>> instance;
  static inline Global<bool> IsShowed;

  Ref<foundation::UIAnim> anim;  ///< The one on its node, when unset.
  Ref<Text> message;
  std::string messageContent = "Enjoying our game! We'd love you to rate our app 5 stars!";
  Ref<Button> submitButton, closeButton;
  int winToShow = 3;

  /// The wins, or hundreds of seconds of play, that the next showing waits for; -1 for never again.
  static int WinToShow();
  static void SetWinToShow(int wins);

  void CheckToShow();
  void Show(Callback onRate, Callback onHide);
  void Submit();
  void Close();
  /// Closes it, if it is fully shown.
  void Hide();

 private:
  void OnWake() override;

  Callback actionOnRate_, actionOnClose_;
};

}  // namespace ks::garage
