#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/hub/catalogues.h"
#include "data/hub/data_manager_base.h"
#include "data/profile/fake_player.h"
#include "foundation/enums.h"

namespace ks::data {

/// The hub of all game data. It copies the authored catalogues, merges the save file into the copies, and
/// writes them back. The first one to wake stays for the whole launch.
class DataManager : public DataManagerBase {
 public:
  using LoadedDelegate = Signal<>;
  static inline Global<Ref<DataManager>> instance;
  /// Raised when loading ends, and again whenever somebody asks for a load after that.
  static inline Global<LoadedDelegate> OnLoaded;

  int bundleVersion = 0;    ///< This build's number.
  data::GameData gameData;  ///< What a first launch starts from.
  Catalogues assets;
  std::shared_ptr<data::StageDatas> stageDatas_A;  ///< Optional variants of the stage catalogue.
  std::shared_ptr<data::StageDatas> stageDatas_B;
  Signal<> onLoadCompleted;
  Ref<Text> playerInfo;  ///< An optional read-out for developers.

  static bool IsLoaded() { return live_->isLoaded; }
  // The live data. Each reads as none before the load.
  static Ref<data::GameData> GameData() { return live_->root.get(); }
  static Ref<data::GameConfig> GameConfig() { return live_->root ? live_->root->gameConfig.get() : nullptr; }
  static Ref<data::UserData> UserData() { return live_->root ? live_->root->userData.get() : nullptr; }
  static Ref<data::StageDatas> StageDatas() { return live_->stageDatas.get(); }
  static Ref<data::VehicleDatas> VehicleDatas() { return live_->vehicleDatas.get(); }
  static Ref<PaintDatas> BodyColorDatas() { return live_->bodyColorDatas.get(); }
  static Ref<data::SmokeColorDatas> SmokeColorDatas() { return live_->smokeColors.get(); }
  static Ref<data::TireTextureDatas> TireTextureDatas() { return live_->tireTextureDatas.get(); }
  static Ref<data::BodyDecalDatas> BodyDecalDatas() { return live_->bodyDecalDatasAsset.get(); }
  static Ref<data::LazangColorDatas> LazangColorDatas() { return live_->lazangColorDatas.get(); }
  static Ref<UnderglowColorDatas> UnderglowDatas() { return live_->underglowColors.get(); }
  static Ref<data::MiniMissionDatas> MiniMissionDatas() { return live_->miniMissionDatas.get(); }
  static Ref<data::CharacterDatas> CharacterDatas() { return live_->characterDatas.get(); }
  static Ref<data::CharacterFriendDatas> CharacterFriendDatas() { return live_->characterFriendDatas.get(); }
  static Ref<data::ItemPackDatas> ItemPackDatas() { return live_->itemPackDatas.get(); }

  /// Runs the hub's Load; ends at once without a hub.
  static Routine DOLoad();
  /// Does all its work at once, then waits a frame.
  Routine Load();
  static Routine WaitDataLoaded();
  /// Refused until the load has ended. A failure leaves the old file as it was and shows a popup; during the
  /// splash, which has none, or while another popup keeps it back, the first failure is held and shown as
  /// soon as the popup can come up.
  static void Save();

  static int BundleVersion() { return instance ? instance->bundleVersion : 0; }
  /// This build is newer than the configuration knows of.
  static bool InReview();
  static bool IsForceUpdate();
  /// The cash for one rewarded video.
  static int SoftCurrencyByReward();

  /// The player's own entry among a race's riders.
  static std::shared_ptr<FakePlayerBase> FakeInfo();
  static void SetFakeInfo(std::shared_ptr<FakePlayerBase> info);

  /// Swaps in the stage catalogue "A", "B" or the plain one. Refs into the old one read as none.
  static void ForceLevelVarial(std::string_view varial);
  void SetDefaultStageToBigCity();

  // For developers.
  void UnlockAll();
  /// `value` tokens, and a hundred times as much cash.
  void AddCurrency(int value);
  /// Resets what is stored and the authored catalogues, not the live data.
  void ResetData();
  void UpdateInfo();

 private:
  struct Live : Catalogues {
    std::shared_ptr<data::GameData> root;
    std::shared_ptr<FakePlayerBase> fakeInfo;
    bool isLoaded = false;
  };

  void OnWake() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void TellSaveFailure(const std::exception& failure);
  Routine TellOnceTheBoxIsFree();
  void LoadAndMerge();
  void NoteBundleVersion();
  void CountRun(foundation::GameState current, foundation::GameState last);

  static Global<Live> live_;
  std::optional<std::string> untoldSaveFailure_;
};

}  // namespace ks::data
