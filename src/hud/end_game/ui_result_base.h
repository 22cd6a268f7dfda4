#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "foundation/ui/ui_anim.h"

namespace ks::hud {

/// A screen that closes a run, and raises the next state when it has gone.
class UIResultBase : public Component {
 public:
  /// The numbers are those of the game states.
  enum class NextAction { None = 0, Main = 1, Play = 5, Next = 14 };

  Ref<foundation::UIAnim> anim;  ///< The node's own when not set.
  Ref<Text> levelName;
  std::vector<Ref<Node>> winObjs, loseObjs;
  Ref<Button> buttonRestart, buttonNext, buttonTryAgain;  ///< Each is optional.
  NextAction nextAction = NextAction::Next;
  Callback OnHideCompleted;

  virtual void Show(Callback onShowStart, Callback onShowDone);
  virtual void InitResult();
  virtual void Restart();
  virtual void Home();
  virtual void Next();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override;
  void ShowOutcome(bool win, bool lose);
};

/// The widgets of a plainer screen for a lost run.
class UIGameOverBase : public Component {
 public:
  Ref<foundation::UIAnim> anim, animResult;
  Ref<Button> buttonBack, buttonRestart, buttonNext;
};

}  // namespace ks::hud
