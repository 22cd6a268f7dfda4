#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "foundation/enums.h"
#include "foundation/ui/ui_anim.h"

namespace ks::hud {

/// Offers to go on after a lost run, against a count-down that waits for popups and for slow motion.
class UIReviceBase : public Component {
 public:
  Ref<foundation::UIAnim> anim;
  Ref<Button> buttonReiceFree, buttonReiceByAds, buttonReviceNoThanks;  ///< The first is optional.
  Ref<Text> reviceCountDownNumber;
  Ref<Image> reviceCountDownCircle;
  std::shared_ptr<AudioClip> soundTick, soundTock;  ///< Optional.
  int reviceCount = 0;                              ///< Revives since the offer was last declined.

  /// Hides, and then raises the state ReviceContinue.
  virtual void Revice(foundation::CurrencyType type);
  /// When no revive is allowed, `actionNoRevice` runs at once.
  virtual void Show(Callback actionNoRevice);
  virtual void InitData();
  virtual Routine DOReviceCountDown();
  /// Declines.
  virtual void Hide();

 protected:
  void OnStart() override;

 private:
  void ShowNumber(int number);

  Callback actionNoRevice_;
  int lastNumber_ = -1;
};

/// The game's own has a third button, which it keeps hidden.
class UIRevice : public UIReviceBase {
 public:
  Ref<Button> buttonReiceByHardCurrency;  ///< Optional.

  void InitData() override;

 private:
  void OnStart() override;
};

}  // namespace ks::hud
