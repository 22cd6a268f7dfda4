#pragma once

#include "engine/ui/fwd.h"
#include "world/roster/fake_player_data_manager.h"

namespace ks::world {

/// A name tag over a rider. It hides itself on waking, and its world canvas turns to the camera by itself.
class UIFakePlayer : public Component {
 public:
  static constexpr int kNoRank = -2;

  Ref<Node> contentOrder;  ///< Just the place, for when rivals are plainly the computer's.
  Ref<Text> rankLabelOrder;
  Ref<Node> contentMulti;  ///< Flag, name and place.
  Ref<Image> avatar;
  Ref<Text> displayName;
  bool showRankGroup = true;
  Ref<Node> rankGroup;
  Ref<Text> rankLabel;
  std::shared_ptr<data::FakePlayerBase> fakePlayerData = std::make_shared<data::FakePlayerBase>();

  void FillData(std::shared_ptr<data::FakePlayerBase> data);
  int Rank() const { return rank_; }
  void SetRank(int value);

 private:
  void OnWake() override;

  int rank_ = -1;
};

/// A row of the ranking list, which slides in when it is filled.
class UIFakePlayerContent : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;  ///< Its own, when unset.
  Ref<Image> avatar;
  Ref<Text> displayName;
  Ref<Node> rankGroup;
  Ref<Text> rank;
  Ref<Image> background;
  Rgba colorPlayer{0.f, 1.f, 0.f, 1.f};
  Rgba colorOther{0.5f, 0.5f, 0.5f, 1.f};
  Vec3 startPosOffset = kZero;

  void FillData(const data::FakePlayerBase& data);

 private:
  void OnWake() override;
  void OnEnable() override;
  void StandOut();

  Vec3 originalPos_ = kZero;
};

class UIFakePlayerOrder : public Component {
 public:
  std::vector<Ref<UIFakePlayerContent>> rankList;

  /// Ranks the entries as they are listed and shows them one by one. Spare rows are hidden.
  Routine DOFillData(FakePlayers playerList);
};

}  // namespace ks::world
