/*
 * Drives one shared bar with a message. The static calls act on `instance` and do nothing without
 * one. Show sets the picture and the text and starts a tween that fills the bar; its completion,
 * or HideLoading, leads to Hide, which runs the bar to its end and then clears everything in
 * HideNow. All movement of the bar goes through MoveBar, so that one tween at a time owns the
 * slider.
 */
#include "ads/ui/ads_toast.h"

#include "engine/ui/ui.h"

namespace ks::ads {
namespace {

constexpr float kFinishTime = 0.25f;

/// `line` names the operation in the log.
bool Announce(std::string_view line) {
  if (AdsToast::instance) {
    Log::Write(LogLevel::Warning, line);
  } else {
    Log::Warning("AdsToast NULL");
  }
  return static_cast<bool>(AdsToast::instance);
}

// Wraps around at the end: with 3 entries and an index of 4 it gives entry 1 and leaves the index
// at 5. The list must not be empty, since the remainder would then divide by zero; both callers
// check that first.
const std::string& TakeNext(const std::vector<std::string>& list, int& index) {
  return list[static_cast<size_t>(index++) % list.size()];
}

}  // namespace

void AdsToast::OnWake() {
  instance = *this;
  content->SetActive(false);
  loadingSlider->SetValue(0.f);
}

void AdsToast::ShowLoading(std::string_view message, float durationAutoHide, bool changeImage) {
  if (Announce("AdsToast ShowLoading")) instance->Show(message, durationAutoHide, true, changeImage);
}

void AdsToast::ShowNotice(std::string_view message, float durationAutoHide) {
  if (Announce("AdsToast ShowNotice")) instance->Show(message, durationAutoHide, false, false);
}

void AdsToast::HideLoading() {
  if (Announce("AdsToast HideLoading")) instance->Hide();
}

void AdsToast::SetUpdate(std::string_view message, float process, float durationTime, bool showLoadingImage) {
  if (!instance) return;
  instance->loadingObject->SetActive(showLoadingImage);
  instance->ShowMessage(message);
  instance->MoveBar(process, durationTime);
}

void AdsToast::ChangeImage() {
  if (instance) instance->NextImage();
}

void AdsToast::Show(std::string_view text, float duration, bool withImage, bool changeImage) {
  // The duration goes unused here: the tween of the loading that is already up still decides when
  // everything hides.
  if (!withImage && coversSceneChange_) return ShowMessage(text);
  // A loading that keeps its picture clears the flag, so a notice after it takes the picture down
  // as usual.
  coversSceneChange_ = withImage && changeImage;
  if (coversSceneChange_) NextImage();
  loadingObject->SetActive(withImage);
  // Comes after NextImage because the ratio is that of the sprite now in place; a sprite of 1920
  // by 1080 gives about 1.78.
  FitImage();
  // The caller's text comes first, then the next of `messages`, and messageDefault only when that
  // list is empty or its entry is blank.
  if (text.empty() && !messages.empty()) text = TakeNext(messages, messageIndex);
  ShowMessage(text.empty() ? messageDefault : text);
  MoveBar(1.f, duration).OnComplete([this] { Hide(); });
}

void AdsToast::ShowMessage(std::string_view text) {
  message->SetText(isToUpperCase ? ToUpper(text) : std::string(text));
  content->SetActive(true);
}

void AdsToast::NextImage() {
  if (loadingSpriteInReoucesFolder.empty()) return;
  loadingImage->sprite = Resources::Load<Sprite>(TakeNext(loadingSpriteInReoucesFolder, loadingSpriteIndex));
}

void AdsToast::FitImage() {
  if (!loadingImage || !loadingImage->sprite) return;
  aspectRatioFitter->SetAspectRatio(loadingImage->sprite->size.x / loadingImage->sprite->size.y);
}

Tween AdsToast::MoveBar(float to, float duration) {
  // An older tween left running would pull the same slider elsewhere, and its completion could
  // hide a newer message.
  Tween::CancelTarget(loadingSlider);
  return UiTween::Value(loadingSlider, to, duration).Owner(this);
}

void AdsToast::Hide() {
  // The change of scene is over: a notice during the bar's finish shows by itself, as it would after it.
  coversSceneChange_ = false;
  // MoveBar cancels too, but a bar that is already full returns on the next line without reaching
  // it.
  Tween::CancelTarget(loadingSlider);
  if (loadingSlider->Value() == 1.f) return HideNow();
  // Real time lets the bar finish even while game time stands still.
  MoveBar(1.f, kFinishTime).On(Clock::Real).OnComplete([this] { HideNow(); });
}

void AdsToast::HideNow() {
  loadingSlider->SetValue(0.f);
  loadingObject->SetActive(false);
  content->SetActive(false);
}

}  // namespace ks::ads
