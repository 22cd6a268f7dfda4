/*
 * Declares the widgets shown during a run and the component that feeds them; each widget keeps its
 * last value, and `UIInGame` holds references to them.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::hud {

class UILevelProcess : public Component {
 public:
  Ref<Slider> slider;

  float Process() const { return process_; }
  void SetProcess(float value);
  /// Moves only the slider.
  void SetProcess(float value, float timeAnimation);

 private:
  float process_ = 0.f;
};

class UISpeedInfo : public Component {
 public:
  Ref<Image> speedImage;
  Ref<Text> speedValue;
  // The speed at which the image is full; at 0 or below the image is drawn empty.
  float speedMax = 0.f;

  void SetSpeed(float value);

 private:
  float speed_ = 0.f;
};

class UIRankInfo : public Component {
 public:
  Ref<Text> rankValue;

  void SetRank(int value);
  /// "1st" for 1; "!?" from 999 on.
  static std::string RankToString(int value, bool toUpper);

 private:
  int rank_ = 9;
};

/// The level's name and the run's statistics. Every widget is optional.
class UIInGame : public Component {
 public:
  Ref<Text> levelName, levelDescription;
  Ref<UILevelProcess> levelProcess;
  Ref<UISpeedInfo> speedInfo;
  Ref<UIRankInfo> rankInfo;
  Ref<Toggle> hideUiToggle;
  // Hidden when the toggle is switched on and shown again when it is switched off.
  std::vector<Ref<Node>> hideGOs;

  void ShowHideUI(bool isHide);

 private:
  void OnWake() override;
  void OnEnable() override;
};

}  // namespace ks::hud
