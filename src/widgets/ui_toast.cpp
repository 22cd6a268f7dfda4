#include "widgets/ui_toast.h"

#include "device/audio/sound_manager.h"
#include "engine/render/screen_cover.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_anim_manager.h"

namespace ks::widgets {

using foundation::UIAnimStatus;

void UIToast::ShowNotice(const std::string& message, float durationAutoHide, SpriteRef icon) {
  Show(message, false, durationAutoHide, std::move(icon));
}

void UIToast::ShowLoading(const std::string& message, float durationAutoHide, SpriteRef icon) {
  Show(message, true, durationAutoHide, std::move(icon));
}

void UIToast::ShowError(const std::string& message, float durationAutoHide, SpriteRef icon) {
  ShowNotice(message, durationAutoHide, std::move(icon));
}

void UIToast::Hide() {
  if (!instance) return;
  instance->countDown_.Stop();
  instance->anim->Hide();
}

UIAnimStatus UIToast::Status() { return instance ? instance->anim->Status() : UIAnimStatus::IsHide; }

void UIToast::SetType(ToastType value) {
  if (instance) instance->type = value;
}

void UIToast::Show(const std::string& text, bool blocksTouches, float durationAutoHide, SpriteRef sprite) {
  const Ref<UIToast> toast = *instance;
  if (!toast) return Log::Warning("UIToast NULL");
  if (toast->IsOnScreen(text)) return;

  if (toast->disableTouch) toast->disableTouch->SetActive(blocksTouches);
  if (toast->icon && sprite) toast->icon->sprite = std::move(sprite);
  toast->message->SetText(text);
  toast->countDown_.Stop();
  toast->anim->Show({}, [toast] {
    if (toast) toast->PlaySound();
  });
  // On the manager, because the toast's own node is inactive whenever it is hidden.
  toast->countDown_ = foundation::UIAnimManager::StartDoRoutine(CountDown(toast->anim, durationAutoHide));
}

bool UIToast::IsOnScreen(const std::string& text) const {
  const bool isUp = anim->Status() == UIAnimStatus::IsShowing || anim->Status() == UIAnimStatus::IsShow;
  return isUp && ToLower(message->GetText()) == ToLower(text);
}

void UIToast::PlaySound() const {
  const auto& clip = type == ToastType::Error     ? soundError
                     : type == ToastType::Loading ? soundLoading
                                                  : soundNotice;
  if (clip) device::SoundManager::PlayClip(clip);
}

Routine UIToast::CountDown(Ref<foundation::UIAnim> panel, float seconds) {
  while (seconds > 0.f) {
    // The loading picture lies over the toast, and nobody reads it there: its time starts when the picture
    // goes. So a notice raised as the next scene is set up, such as the one after a video that opens a
    // track, greets the ride instead of passing unseen.
    if (!ScreenCover::AnyEnabled()) seconds -= Time::Delta();
    co_await NextFrame();
  }
  if (panel) panel->Hide();
}

}  // namespace ks::widgets
