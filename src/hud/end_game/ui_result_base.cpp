/*
 * Gives a result screen its common life: it clears the widgets, plays the show animation, and
 * hides again before it raises a game state. Derived screens extend the virtual steps and rely on
 * the state being raised from the hide callback. Without an animation component, showing and
 * leaving do nothing beyond the widget reset.
 */
#include "hud/end_game/ui_result_base.h"

#include "engine/ui/button.h"
#include "foundation/state/game_state_manager.h"
#include "hud/set_shown.h"

namespace ks::hud {

using foundation::GameStateManager;
using foundation::UIAnim;
using foundation::UIAnimStatus;

void UIResultBase::OnWake() {
  if (!anim) anim = GetNode().Get<UIAnim>();
}

void UIResultBase::OnStart() {
  // A pointer to a virtual method still dispatches to the override, so a derived Restart or Next
  // runs from these buttons too.
  if (buttonRestart) buttonRestart->onClick.Add(this, &UIResultBase::Restart);
  if (buttonTryAgain) buttonTryAgain->onClick.Add(this, &UIResultBase::Restart);
  if (buttonNext) buttonNext->onClick.Add(this, &UIResultBase::Next);
}

void UIResultBase::OnDisable() {
  if (anim) anim->SetStatus(UIAnimStatus::IsHide);
  // The screen's own animation is marked hidden above, so the loop passes over it if the search
  // returns it. Children still up are switched off, or they would be showing when the screen comes
  // back.
  for (const Ref<UIAnim>& child : GetNode().GetAllInChildren<UIAnim>(Search::IncludeInactive)) {
    if (child->Status() == UIAnimStatus::IsHide) continue;
    child->SetStatus(UIAnimStatus::IsHide);
    child->StopAllRoutines();
    child->SetActive(false);
  }
  StopAllRoutines();
}

void UIResultBase::Show(Callback onShowStart, Callback onShowDone) {
  InitResult();
  if (anim) anim->Show(std::move(onShowStart), std::move(onShowDone));
}

void UIResultBase::InitResult() {
  ShowOutcome(false, false);
  for (const Ref<Button>& button : {buttonRestart, buttonNext, buttonTryAgain}) SetShown(button, false);
}

void UIResultBase::ShowOutcome(bool win, bool lose) {
  for (const Ref<Node>& node : winObjs) SetShown(node, win);
  for (const Ref<Node>& node : loseObjs) SetShown(node, lose);
}

void UIResultBase::Restart() {
  if (anim) anim->Hide([] { GameStateManager::Restart(); });
}

void UIResultBase::Home() {
  if (anim) anim->Hide([] { GameStateManager::Main(); });
}

void UIResultBase::Next() {
  if (!anim) return;
  // Copies the callback and the action at the time of the call, so changing the fields during the
  // hide animation has no effect on it. The callback runs before the state is raised, and with
  // None it is all that happens.
  anim->Hide([onHidden = OnHideCompleted, action = nextAction] {
    if (onHidden) onHidden();
    switch (action) {
      case NextAction::Main: return GameStateManager::Main();
      case NextAction::Next: return GameStateManager::Next();
      case NextAction::Play: return GameStateManager::Play();
      case NextAction::None: return;
    }
  });
}

}  // namespace ks::hud
