#pragma once

#include "data/hub/data_manager.h"
#include "foundation/ui/ui_anim.h"
#include "garage/optional_widgets.h"

/// Plainer cells for stages and levels, for screens that list them without a carousel.
namespace ks::garage {

template <class Record>
class StageCell : public Component {
 public:
  using DataEvent = Signal<StageCell&>;

  Ref<Button> button;  ///< The first one on or below the cell, when unset.
  Ref<Image> thumbnail;
  Ref<Text> title;
  Ref<Node> iconLock, iconNotice;
  Ref<Record> data;
  DataEvent OnSelected;

  virtual void InitData(Ref<Record> record) {
    if (record) data = record;
  }
  virtual void FillData(Ref<Record> record) {
    InitData(record);
    if (!data) return;
    GetNode().SetName(data->name);
    SetLabel(title, data->name);
    if (SpriteRef picture = data->Thumbnail()) SetPicture(thumbnail, std::move(picture));
    const int playerLevel = data::DataManager::UserData()->levelData.Level();
    if (data->unlock == foundation::CurrencyType::Level && data->unlockPrice < playerLevel)
      data->isUnlocked = true;
    SetShown(iconNotice, data->count < 0);
    SetShown(iconLock, !data->isUnlocked);
  }
  void SetActive(bool active) { GetNode().SetActive(active); }
  void OnClick() {
    if (!data) return;
    data->count = std::max(data->count, 0);
    MakeCurrent();
    OnSelected(*this);
  }

 private:
  virtual void MakeCurrent() = 0;
  void OnWake() override {
    if (!button) button = GetNode().template GetInChildren<Button>();
    garage::OnClick(button, this, [this] { OnClick(); });
  }
};

class UIStage : public StageCell<data::Stage> {
  void MakeCurrent() override { data::DataManager::StageDatas()->SetCurrent(data); }
};

class UILevel : public StageCell<data::StageLevel> {
 public:
  Ref<Text> rewardOrther, rewardLevel, rewardHard, rewardSoft;  ///< For the screen to fill.

 private:
  void MakeCurrent() override { data::DataManager::StageDatas()->SetCurrentLevel(*data); }
};

/// A place for a stage in a PopupStage. It shows nothing of it by itself.
class UISelectStage : public Component {
 public:
  void InitData(Ref<data::Stage>) {}
};

class PopupStage : public Component {
 public:
  Ref<foundation::UIAnim> anim;
  std::vector<Ref<UISelectStage>> uiList;
};

}  // namespace ks::garage
