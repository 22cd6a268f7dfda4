#include "data/hub/data_manager.h"

#include "data/analytics_seam.h"
#include "data/prices.h"
#include "engine/engine.h"
#include "foundation/state/game_state_manager.h"
#include "widgets/popup_message.h"

namespace ks::data {

using foundation::GameState;

namespace {

constexpr int kVideoRewardBeforeLoad = 500;

void ShowSaveError(std::string_view failure) {
  widgets::PopupMessage::Show("SAVE GAME ERROR", failure, "OKIE", {}, "CANCEL", {}, {});
}

void LogCurrentLevel(LevelEvent::Kind kind) {
  const Ref<StageLevel> level = DataManager::StageDatas()->CurrentLevel();
  AnalyticsSeam::LogLevel({kind, level->index, level->name});
}

}  // namespace

Global<DataManager::Live> DataManager::live_;

void DataManager::OnWake() {
  if (instance) return GetNode().Destroy();
  DataManagerBase::OnWake();
  instance = *this;
  GetNode().KeepAcrossScenes();
  foundation::GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState last, const auto&) { CountRun(current, last); });
  VehicleBase::OnUpgradeChanged->Add(this, [this](Ref<UpgradeItem>) { UpdateInfo(); });
}

void DataManager::OnStart() {
  if (loadOnStart && !IsLoaded()) StartRoutine(Load());
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused && saveOnPause) Save();
}

void DataManager::OnApplicationQuit() {
  if (saveOnQuit) Save();
}

Routine DataManager::DOLoad() {
  if (instance) co_await instance->Load();
}

Routine DataManager::Load() {
  const bool isFirstLoad = !IsLoaded();
  if (isFirstLoad) LoadAndMerge();
  (*OnLoaded)();
  onLoadCompleted();
  if (isFirstLoad) co_await NextFrame();
}

Routine DataManager::WaitDataLoaded() { return WaitUntil(IsLoaded); }

void DataManager::LoadAndMerge() {
  Live& live = *live_;
  static_cast<Catalogues&>(live) = assets.Clone();
  const std::optional<data::GameData> saved = LoadFile();
  live.root = std::make_shared<data::GameData>(saved ? *saved : gameData);
  if (saved) {
    UserData()->isFirstTime = false;
    live.MergeFrom(*saved);
  }
  NoteBundleVersion();
  SetDefaultStageToBigCity();
  live.isLoaded = true;
}

void DataManager::NoteBundleVersion() {
  data::UserData& user = *UserData();
  if (user.VersionCurrent() == 0) {
    user.isFirstTime = true;
    user.SetIsNew(true);
  } else if (user.VersionCurrent() != bundleVersion) {
    user.SetIsNew(false);
  }
  user.SetVersionCurrent(bundleVersion);
}

void DataManager::Save() {
  if (!instance) return Log::Error("DataManager NULL");
  if (!IsLoaded()) return Log::Error("DataManager IsLoaded: {}", ToText(IsLoaded()));
  live_->GatherInto(*GameData());
  instance->SaveFile(*GameData(), [](const std::exception& failure) { instance->TellSaveFailure(failure); });
}

void DataManager::TellSaveFailure(const std::exception& failure) {
  if (untoldSaveFailure_) return;
  if (widgets::PopupMessage::instance) return ShowSaveError(failure.what());
  // The splash saves before any scene has a popup. Its failures are told once, when there is one: the
  // progress stays in play, and the next save that works keeps it.
  untoldSaveFailure_ = failure.what();
  StartRoutine(TellOnceAPopupIsThere());
}

Routine DataManager::TellOnceAPopupIsThere() {
  co_await WaitUntil([] { return static_cast<bool>(*widgets::PopupMessage::instance); });
  if (const std::optional<std::string> failure = std::exchange(untoldSaveFailure_, std::nullopt)) {
    ShowSaveError(*failure);
  }
}

void DataManager::SetDefaultStageToBigCity() {
  Stage& city = StageDatas()->list.at(0);
  StageDatas()->SetCurrent(city);
  city.SetCurrentLevel(city.levels.at(0));
}

void DataManager::ForceLevelVarial(std::string_view varial) {
  if (!instance) return;
  std::shared_ptr<data::StageDatas> asset = instance->assets.stageDatas;
  if (varial == "A" && instance->stageDatas_A) asset = instance->stageDatas_A;
  if (varial == "B" && instance->stageDatas_B) asset = instance->stageDatas_B;
  live_->stageDatas = std::make_shared<data::StageDatas>(*asset);
  if (GameData()) StageDatas()->UpdateFromSaveData(GameData()->stageDatas);
}

void DataManager::CountRun(GameState current, GameState last) {
  if (!IsLoaded()) return;
  data::UserData& user = *UserData();
  if (current == GameState::Complete) {
    ++user.totalWin;
    ++user.totalComplete;
    AnalyticsSeam::LogLevel({LevelEvent::Kind::Up, user.totalComplete, VehicleDatas()->Current()->id});
  } else if (current == GameState::GameOver) {
    LogCurrentLevel(LevelEvent::Kind::End);
  } else if (current == GameState::Play || last == GameState::Ready) {
    if (current == GameState::Play) LogCurrentLevel(LevelEvent::Kind::Start);
    user.SetTotalPlay(user.TotalPlay() + 1);
  }
  UpdateInfo();
}

int DataManager::SoftCurrencyByReward() {
  return UserData() ? data::SoftCurrencyByReward(*GameConfig(), *UserData()) : kVideoRewardBeforeLoad;
}

std::shared_ptr<FakePlayerBase> DataManager::FakeInfo() {
  if (!live_->fakeInfo) {
    FakePlayerBase info;
    info.isPlayer = true;
    info.name = UserData()->name;
    info.countryCode = UserData()->countryCode;
    if (FakePlayerBase::flagOfCountry) info.avatar = (*FakePlayerBase::flagOfCountry)(info.countryCode);
    live_->fakeInfo = std::make_shared<FakePlayerBase>(std::move(info));
  }
  return live_->fakeInfo;
}

void DataManager::SetFakeInfo(std::shared_ptr<FakePlayerBase> info) {
  KS_ASSERT(info);
  live_->fakeInfo = info;
  UserData()->name = info->name;
  UserData()->countryCode = info->countryCode;
}

}  // namespace ks::data
