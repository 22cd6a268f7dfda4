/*
 * Asks the player to rate the game when the state goes from Complete to Main. CheckToShow weighs
 * wins and play time against a stored threshold, moves the threshold on and calls Show. Submit
 * then asks for the store review, while Close leads on to the feedback popup; each hides the popup
 * with the callback that Show was given.
 */
#include "garage/popups/popup_review.h"

#include "data/hub/data_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/state/game_state_manager.h"
#include "garage/offers/popup_select_ftue.h"
#include "garage/optional_widgets.h"
#include "garage/popups/popup_feedback.h"
#include "services/analytics/firebase_manager.h"
#include "services/store/in_app_review.h"

namespace ks::garage {
namespace {

using data::DataManager;

constexpr std::string_view kThresholdKey = "winToShow";
constexpr int kFirstThreshold = 3;
constexpr int kLastThreshold = 5;
constexpr int64_t kSecondsPerWin = 100;

void Report(std::string_view event) {
  services::FirebaseManager::LogEvent(event, {{"total_play", DataManager::UserData()->TotalPlay()}});
}

}  // namespace

void PopupReview::OnWake() {
  using foundation::GameState;
  instance = this;
  if (!anim) anim = GetNode().Get<foundation::UIAnim>();
  SetLabel(message, messageContent);
  foundation::GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState last, const foundation::Payload&) {
        if (current == GameState::Main && last == GameState::Complete) CheckToShow();
      });
  OnClick(submitButton, this, [this] { Submit(); });
  OnClick(closeButton, this, [this] { Close(); });
}

int PopupReview::WinToShow() {
  if (!instance) return Preferences::GetInt(kThresholdKey, kFirstThreshold);
  // The field serves as the default until a threshold has been stored, and then takes the stored
  // value.
  return instance->winToShow = Preferences::GetInt(kThresholdKey, instance->winToShow);
}

void PopupReview::SetWinToShow(int wins) {
  if (instance) instance->winToShow = wins;
  Preferences::SetInt(kThresholdKey, wins);
  Preferences::Save();
}

void PopupReview::CheckToShow() {
  const int threshold = WinToShow();
  if (DataManager::InReview() || !PopupSelectFTUE::IsShowed() || *IsShowed || threshold < 0) return;
  const data::UserData& user = *DataManager::UserData();
  // Returns only when both fall short: at a threshold of 3, either 3 wins or 300 seconds of play
  // are enough.
  if (user.totalWin < threshold && user.TotalTimePlay() < threshold * kSecondsPerWin) return;
  // From 3 the threshold goes to 5, and from 5 to -1, which ends the asking. It is stored before
  // the popup shows, so quitting with it open still uses up this turn.
  SetWinToShow(threshold > kLastThreshold - 2 ? -1 : threshold + 2);
  Show({}, [] { PopupFeedback::ShowFeedback(0); });
}

void PopupReview::Show(Callback onRate, Callback onHide) {
  IsShowed = true;
  actionOnRate_ = std::move(onRate);
  actionOnClose_ = std::move(onHide);
  anim->Show();
}

void PopupReview::Submit() {
  services::InAppReview::Review();
  Report("rate_submit");
  anim->Hide(actionOnRate_);
}

void PopupReview::Close() {
  Report("rate_close");
  anim->Hide(actionOnClose_);
}

// Goes through Close, so it also logs the event and runs the close callback.
void PopupReview::Hide() {
  if (anim->Status() == foundation::UIAnimStatus::IsShow) Close();
}

}  // namespace ks::garage
