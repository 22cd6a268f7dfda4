#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/ui/ui_anim.h"

namespace ks::widgets {

/// One line over the screen that hides itself. A new text replaces the one on show; the same text changes
/// nothing.
class UIToast : public Component {
 public:
  enum class ToastType { Notice, Loading, Error };

  static constexpr float kUsualDuration = 3.f;
  static inline Global<Ref<UIToast>> instance;

  Ref<foundation::UIAnim> anim;
  ToastType type = ToastType::Notice;  ///< Chooses the clip. Showing does not change it.
  Ref<Image> icon;
  Ref<Text> message;
  Ref<Node> disableTouch;  ///< Covers the screen while a loading toast is up.
  std::shared_ptr<AudioClip> soundNotice, soundLoading, soundError;

  /// The duration is in scaled seconds, not counting those under the loading picture. Without an icon the
  /// toast keeps the one it has.
  static void ShowNotice(const std::string& message, float durationAutoHide = kUsualDuration,
                         SpriteRef icon = {});
  /// Also blocks touches.
  static void ShowLoading(const std::string& message, float durationAutoHide = kUsualDuration,
                          SpriteRef icon = {});
  static void ShowError(const std::string& message, float durationAutoHide = kUsualDuration,
                        SpriteRef icon = {});
  static void Hide();

  static foundation::UIAnimStatus Status();
  static ToastType Type() { return instance ? instance->type : ToastType::Notice; }
  static void SetType(ToastType value);

 private:
  void OnWake() override { instance = this; }

  static void Show(const std::string& text, bool blocksTouches, float durationAutoHide, SpriteRef sprite);
  bool IsOnScreen(const std::string& text) const;
  void PlaySound() const;
  /// Runs on the manager, and so may outlive the toast.
  static Routine CountDown(Ref<foundation::UIAnim> panel, float seconds);

  RoutineHandle countDown_;
};

}  // namespace ks::widgets
