/*
 * Drives a panel through IsHide, IsShowing, IsShow, IsHiding and back to IsHide, with one tween
 * for each way. Show and Hide set the status, start the tween and leave the rest to its callbacks,
 * which run the caller's actions, pass the change on to child panels and finally deactivate the
 * node. UIAnimManager supplies the off-screen positions and keeps two screens, or two popups, from
 * coming in together.
 */
#include "foundation/ui/ui_anim.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tween.h"
#include "foundation/ui/ui_anim_manager.h"

namespace ks::foundation {

UIAnim& UIAnim::Fading() {
  animationIn = AnimType::FadeIn;
  animationOut = AnimType::FadeOut;
  positionStart = positionOut = MovePosition::ParentPosition;
  return *this;
}

UIAnim& UIAnim::SlidingFrom(MovePosition edge) {
  positionStart = positionOut = edge;
  return *this;
}

void UIAnim::OnWake() { FindParts(); }

void UIAnim::OnStart() {
  if (playAnimAtStart) {
    Show();
  } else {
    // A panel that was already told to show before it started stays active.
    DeactivateIfHidden();
  }
}

void UIAnim::OnDestroy() { UIAnimManager::Forget(*this); }

void UIAnim::FindParts() {
  // Show and Hide call this too, so they do not depend on OnWake having run. The animation types
  // are read only on the first pass, and a fade in either direction gives the panel a canvas
  // group, which makes both directions fade.
  if (rectTransform_) return;
  rectTransform_ = GetNode().GetOrAdd<UiRect>();
  if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut)
    canvasGroup_ = GetNode().GetOrAdd<CanvasGroup>();
}

void UIAnim::SetStatus(UIAnimStatus status) {
  if (std::exchange(status_, status) != status) OnAnimStatusChanged(status);
}

bool UIAnim::MayShow() const {
  return status_ == UIAnimStatus::IsHide && !UIAnimManager::IsAnyShowing(navigation);
}

void UIAnim::Show(Callback actionOnShowStart, Callback actionOnShowCompleted,
                  Callback actionOnHideCompleted) {
  FindParts();
  // A forced hide can still be playing on a hidden panel. It must end now, or its end would undo this show.
  if (MayShow()) CompleteRunningAnimations();
  // Asked again because completing the old animation runs callbacks, which may have changed the
  // status or started another panel.
  if (!MayShow()) return Log::Warning("{} Show {}", GetNode().Name(), status_);

  // Must precede SetActive: activation can lead to OnStart, which would deactivate a panel whose
  // status still reads IsHide.
  SetStatus(UIAnimStatus::IsShowing);
  UIAnimManager::Remember(*this);
  if (canvasGroup_) canvasGroup_->alpha = 0.f;
  SetActive(true);
  rectTransform_->SetAnchoredPosition(UIAnimManager::GetPosBy(*rectTransform_, positionStart));

  Animate(1.f, {}, timeAnimationIn)
      .Delay(timeDelayIn)
      .Ease(easeIn)
      .OnStart([this, action = std::move(actionOnShowStart)] {
        if (action) action();
        onShowStart();
      })
      .OnComplete([this, action = std::move(actionOnShowCompleted)] {
        ShowChilds();
        SetStatus(UIAnimStatus::IsShow);
        if (action) action();
        onShowCompleted();
      });
  // Stored only now, since a hide completed further up would have taken it as its own.
  actionOnHideCompleted_ = std::move(actionOnHideCompleted);
}

void UIAnim::Hide(Callback onCompleted, bool force) {
  if (!force && status_ != UIAnimStatus::IsShowing && status_ != UIAnimStatus::IsShow) return;
  FindParts();
  SetStatus(UIAnimStatus::IsHiding);
  const Vec2 end = canvasGroup_ ? Vec2() : UIAnimManager::GetPosBy(*rectTransform_, positionOut);
  // Completing a show runs its end callbacks, children included. This has to happen before the new
  // tween starts, or the hide itself would be completed at once.
  CompleteRunningAnimations();
  Animate(0.f, end, timeAnimationOut)
      .Delay(timeDelayOut)
      .Ease(easeOut)
      .OnStart([this] { HideChilds(); })
      .OnComplete([this, onCompleted = std::move(onCompleted)] { FinishHide(onCompleted); });
}

void UIAnim::FinishHide(const Callback& onCompleted) {
  // Taken first: any of the callbacks may show the panel again, and leave an action for the next hide.
  const Callback action = std::exchange(actionOnHideCompleted_, {});
  // A callback may destroy the panel, so members are touched afterwards only while this reference
  // still holds.
  const Ref<UIAnim> self = this;
  SetStatus(UIAnimStatus::IsHide);
  if (action) action();
  if (self) onHideCompleted();
  if (onCompleted) onCompleted();
  // Checks the status again, so a panel that a callback has just shown is not switched off.
  if (self) DeactivateIfHidden();
}

void UIAnim::DeactivateIfHidden() {
  if (status_ == UIAnimStatus::IsHide) SetActive(false);
}

void UIAnim::CompleteRunningAnimations() {
  Tween::CancelTarget(rectTransform_, CancelMode::Complete);
  if (canvasGroup_) Tween::CancelTarget(canvasGroup_, CancelMode::Complete);
}

Tween UIAnim::Animate(float opacity, Vec2 position, float duration) {
  // The canvas group decides the kind of animation: with one, `position` is ignored; without one,
  // `opacity` is.
  const Tween tween = canvasGroup_ ? UiTween::Fade(canvasGroup_, opacity, duration)
                                   : UiTween::AnchoredPosition(rectTransform_, position, duration);
  return tween.Owner(this).On(Clock::Real);
}

void UIAnim::ShowChilds() {
  for (const Ref<UIAnim>& child : ChildPanels()) {
    if (child) child->Show();
  }
}

void UIAnim::HideChilds() {
  for (const Ref<UIAnim>& child : ChildPanels()) {
    if (child) child->Hide();
  }
}

// Collects panels on direct children only and keeps the list once it has an entry, so children
// added later are not picked up. Entries can become empty when a child is destroyed, which is why
// the callers test each one.
const std::vector<Ref<UIAnim>>& UIAnim::ChildPanels() {
  if (!listAnimation_.empty()) return listAnimation_;
  for (const auto& child : GetNode().Children()) {
    if (const Ref<UIAnim> panel = child->Get<UIAnim>(); panel && panel->playWithParent)
      listAnimation_.push_back(panel);
  }
  return listAnimation_;
}

}  // namespace ks::foundation
