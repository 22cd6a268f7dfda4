/*
 * Animates controls once a frame, after the ordinary updates, by easing a stored value towards
 * what the control's state asks for. Input handlers set flags or nudge the value, and the late
 * update does the rest, returning early once the value has arrived. Disabling drops the touch
 * state, so a control hidden under a finger does not come back pressed.
 */
#include "content/theme/press_motion.h"

#include "device/audio/sound_manager.h"
#include "engine/core/time.h"

namespace ks::content::theme {

namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kStiffness = 900.f;
constexpr float kDamping = 26.f;
constexpr float kLongestStep = 1.f / 50.f;  // Seconds; the spring would not be stable beyond it.
constexpr float kLockedOpacity = 0.4f;
constexpr float kSwitchRate = 9.f;  // Throws a second.

}  // namespace

void PressMotion::OnPointerDown(const PointerData&) {
  // Starts no higher than (1 + 0.93) / 2 = 0.965; the minimum keeps a second quick tap from
  // lifting a face that is already lower.
  if (!control->IsInteractable()) return;
  // At once, so that even a tap shorter than a frame shows.
  scale_ = std::min(scale_, (1.f + kPressedScale) / 2.f);
  if (device::SoundManager::instance) device::SoundManager::Play("sfx_click");
}

void PressMotion::OnLateUpdate() {
  const bool usable = control->IsInteractable();
  // The veil's own state records the last look applied, so this runs on a change alone. Without a
  // veil, `dimmed` is never touched.
  if (lockVeil && lockVeil->IsEnabled() == usable) {
    lockVeil->SetEnabled(!usable);
    if (dimmed) dimmed->alpha = usable ? 1.f : kLockedOpacity;
  }
  const float target = usable && control->IsPressed() ? kPressedScale : 1.f;
  if (scale_ == target) return;
  const float seconds = std::min(Time::PlatformDelta(), kLongestStep);
  // The speed is updated first and then moves the scale. A long frame is cut to 0.02 s, so the
  // spring runs slow rather than overshooting wildly.
  speed_ += ((target - scale_) * kStiffness - speed_ * kDamping) * seconds;
  scale_ += speed_ * seconds;
  // Landing exactly on the target is what lets the equality test above stop the work.
  if (std::abs(target - scale_) < 0.001f && std::abs(speed_) < 0.02f) scale_ = target;
  face->SetLocalScale(Vec3(scale_));
}

void PressMotion::OnDisable() {
  scale_ = 1.f;
  speed_ = 0.f;
  if (face) face->SetLocalScale(kOne);
}

void TouchGlow::OnLateUpdate() {
  const float target = touched_ ? 1.f : 0.f;
  if (level_ == target) return;
  // Lights in 1/27 s and fades in 1/9 s.
  level_ = MoveTowards(level_, target, Time::PlatformDelta() * kSwitchRate * (touched_ ? 3.f : 1.f));
  glow->SetAlpha(level_);
  face->SetLocalScale(Vec3(Lerp(1.f, kPressedScale, level_)));
}

void SwitchMotion::OnLateUpdate() {
  const float target = toggle->IsOn() ? 1.f : 0.f;
  if (level_ != target) Show(MoveTowards(level_, target, Time::PlatformDelta() * kSwitchRate));
}

void SwitchMotion::Show(float level) {
  level_ = level;
  // The level runs evenly and the knob eases at both ends. Moving its anchors makes the travel fit
  // a track of any width.
  const Vec2 anchor{SmoothStep(0.f, 1.f, level), 0.5f};
  if (knob) knob->SetAnchors(anchor, anchor);
  light->alpha = level;
}

}  // namespace ks::content::theme
