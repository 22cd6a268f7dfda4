#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::foundation {

KS_ENUM(UIAnimStatus, IsHide, IsShowing, IsHiding, IsShow);

enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };
enum class MovePosition { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };
/// A screen does not show while another screen is on its way in, nor a popup while another popup is.
enum class NavigationType { None, Screen, Popup };

/// Shows and hides a panel, on real time. A panel slides between a screen edge and the anchored position (0,
/// 0); one set to FadeIn or FadeOut fades instead, and stays at `positionStart`, which should then be
/// ParentPosition.
///
/// Build panels active: they deactivate themselves when they start.
class UIAnim : public Component {
 public:
  NavigationType navigation = NavigationType::None;
  bool playWithParent = true;  ///< Follows the panel on the node directly above.
  bool playAnimAtStart = false;

  AnimType animationIn = AnimType::SlideIn;
  Ease easeIn = Ease::OutCubic;
  MovePosition positionStart = MovePosition::BottomScreenEdge;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0.f;
  Signal<> onShowStart;
  Signal<> onShowCompleted;

  AnimType animationOut = AnimType::SlideOut;
  Ease easeOut = Ease::InCubic;
  MovePosition positionOut = MovePosition::BottomScreenEdge;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0.f;
  Signal<> onHideCompleted;

  using OnStatusChangedDelegate = Signal<UIAnimStatus>;
  OnStatusChangedDelegate OnAnimStatusChanged;

  /// For builders: fade in and out in place.
  UIAnim& Fading();
  /// For builders: come in from this edge and leave by it.
  UIAnim& SlidingFrom(MovePosition edge);

  UIAnimStatus Status() const { return status_; }
  void SetStatus(UIAnimStatus status);
  bool IsAnimation() const { return status_ == UIAnimStatus::IsShowing || status_ == UIAnimStatus::IsHiding; }
  /// Whether a show now would be taken: the panel is hidden, and no other panel of its kind is on its way in.
  bool MayShow() const;

  /// Only a hidden panel shows; a refusal logs a warning and keeps none of the callbacks.
  /// `actionOnHideCompleted` runs once, at the end of the next hide.
  void Show(Callback actionOnShowStart = {}, Callback actionOnShowCompleted = {},
            Callback actionOnHideCompleted = {});
  /// Without `force`, nothing happens to a panel that is hidden or hiding. A show under way is completed
  /// first, which leaves the status at IsShow until the panel has gone.
  void Hide(Callback onCompleted = {}, bool force = false);
  void SetShow() { Show(); }
  void SetHide(bool force = false) { Hide({}, force); }

  void ShowChilds();
  void HideChilds();
  void SetActive(bool active) { GetNode().SetActive(active); }

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void OnDestroy() override;

  void FindParts();
  void CompleteRunningAnimations();
  Tween Animate(float opacity, Vec2 position, float duration);
  void FinishHide(const Callback& onCompleted);
  void DeactivateIfHidden();
  const std::vector<Ref<UIAnim>>& ChildPanels();

  UIAnimStatus status_ = UIAnimStatus::IsHide;
  Ref<UiRect> rectTransform_;
  Ref<CanvasGroup> canvasGroup_;
  Callback actionOnHideCompleted_;
  std::vector<Ref<UIAnim>> listAnimation_;
};

}  // namespace ks::foundation
