#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/enums.h"
#include "world/seams/notification_seam.h"

namespace ks::hud {

/// A widget that grows into view, and fades out of it from a little way off.
class PoppingCard : public Component {
 public:
  Vec2 startPosition, showPositionOffset, hidePositionOffset;
  Ease showEase = Ease::OutBack;
  Ease hideEase = Ease::InCubic;
  float showDuration = 0.2f;
  float hideDuration = 0.3f;

  bool IsShowing() const { return isShowing_; }
  void Show();

 protected:
  void OnWake() override;
  void Leave(bool atOnce, Callback onGone = {});

 private:
  Ref<UiRect> rect_;
  Ref<CanvasGroup> group_;
  bool isShowing_ = false;
};

/// The card of a running trick.
class UIMiniMissionNotification : public PoppingCard {
 public:
  int notiID = 0;
  Ref<Image> missionIcon;
  Ref<Text> missionDescriptionText, missionProcessText, totalRewardText;
  std::string unit;
  Callback OnHideStart;
  std::function<void(UIMiniMissionNotification&)> OnHideComplete;

  void UpdateMissionType(SpriteRef icon, const std::string& title);
  void UpdateMissionDetail(std::string_view description, std::string_view processText,
                           std::string_view totalReward);
  void Hide(bool isForce);
};

/// The toast for cash and for time.
class UIColectNotification : public PoppingCard {
 public:
  Ref<Image> collectIcon, collectIcon2;
  Ref<Text> description, textCollectValue;
  SpriteRef cashIcon, timeIcon;
  float autioHideDuraion = 1.2f;

  void UpdateValue(float value, std::string_view text) { UpdateText("+" + FormatNumber(value, "F0"), text); }
  void UpdateText(std::string_view value, std::string_view text);
  void SetIconPrefix(world::CollectType type);
  void Hide() {
    if (IsShowing()) Leave(false);
  }
};

/// The panel of the mission under way: its clock, and the rider's place or target.
class UITimelimitedNotification : public Component {
 public:
  Ref<Text> timeText, targetDescription, targetValue;
  Ref<Image> missionIcon;
  Ref<Node> timeGroup, targetGroup;
  SpriteRef targetIcon, jumpIcon, checkPointIcon;
  float showPositionY = 0.f;
  float hidePositionY = 0.f;
  /// Over its last seconds the clock wears `runningOutColor` instead of `clockColor` and ticks at each whole
  /// second; `timeUpSound` marks zero. With `runningOutSeconds` at 0 it does none of that.
  float runningOutSeconds = 0.f;
  Rgba clockColor, runningOutColor;
  std::shared_ptr<AudioClip> tickSound, timeUpSound;

  bool IsShow() const { return isShow_; }
  void UpdateTime(float seconds);
  /// The clock stops at zero, with its sound: the time has run out.
  void TimeUp();
  /// Without an icon it keeps the one it has.
  void UpdateTarget(SpriteRef icon, std::string_view description, std::string_view value);
  void SetEnableGroup(bool enableTimeGroup, foundation::MissionType type);
  void Show();
  void Hide();

 private:
  void OnStart() override;
  void OnDisable() override { Tween::CancelTarget(this); }
  void Slide(float from, float to, float y);

  bool isShow_ = false;
  int lastWholeSecond_ = 0;
};

/// The count-down before a mission. Its animation calls the last three operations.
class UICountdownText : public Component {
 public:
  Ref<Text> raceText;
  std::vector<std::shared_ptr<AudioClip>> sounds;

  void Play(std::string_view textDescription, Callback OnDone);
  void PlaySound(int index);
  void CountdownCompleted();
  void Hide() { GetNode().SetActive(false); }

 private:
  Callback onDone_;
};

/// "01:05:432". Hours are dropped, and each figure of a negative time has its sign.
std::string FormatClock(float seconds);

}  // namespace ks::hud
