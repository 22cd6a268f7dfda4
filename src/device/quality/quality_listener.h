#pragma once

#include "device/quality/quality_manager.h"

namespace ks::device {

enum class MatchType { Lower, Equal, Higher };

/// Shows its objects, and fires its events, while the tier compares with `qualitySetting` as `matchType`
/// says.
class QualityListener : public Component {
 public:
  MatchType matchType = MatchType::Higher;
  Quality qualitySetting = Quality::Normal;
  std::vector<Ref<Node>> activeObjects;
  Signal<> events;

  void OnQualityChanged(Quality quality);

 private:
  void OnWake() override { QualityManager::OnQualityChanged->Add(this, &QualityListener::OnQualityChanged); }
  void OnEnable() override { OnQualityChanged(QualityManager::Quality()); }
};

/// Thins out a group of props once, at random: three quarters go on Low, half on Normal, a quarter on High.
class DestroyOnLowDevice : public Component {
 public:
  std::vector<Ref<Node>> gameObjects;

  /// For builders: the group is the node's children as they are now.
  void TakeChildren() { gameObjects = GetNode().CopyChildren(); }
  void OnQualityChanged(Quality quality);

 private:
  void OnStart() override;
};

/// For nodes that only help while a level is being laid out.
class DestroyOnAwake : public Component {
  void OnWake() override { GetNode().DestroyNow(); }
};

}  // namespace ks::device
