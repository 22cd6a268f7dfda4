#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "foundation/state/game_state_manager.h"
#include "foundation/ui/ui_anim.h"
#include "world/missions/time_limited_mission.h"

namespace ks::hud {

class UIResult;
class UIRevice;
class UIReward;

/// The root of what is shown when a run ends: the prize panel, then the result, with ads beside and after.
class UIEndGame : public Component {
 public:
  static inline Global<Ref<UIEndGame>> instance;

  Ref<foundation::UIAnim> anim;  ///< The node's own when not set.
  Ref<UIRevice> uiRevice;
  Ref<UIResult> uiResult;
  Ref<UIReward> uiReward;
  std::shared_ptr<AudioClip> soundFirework;  ///< Optional.

  static void Hide();
  void OnGameStateChanged(foundation::GameState current, foundation::GameState last,
                          const foundation::Payload& data);
  /// `delayCall` is in real seconds. `onDone` may run more than once.
  void ShowInterstitial(std::string itemId, float delayCall, bool force, Callback onDone);
  static void ShowMRec();
  static void HideMRec();

 private:
  void OnWake() override;
  void OnDisable() override;
  void ShowComplete();
  void ShowGameOver();
  void ShowResult(int rank, bool forceInterstitial);
  Routine PlayFireworks();

  world::TimeLimitedMission::MissionResult result_;
};

}  // namespace ks::hud
