#include "data/hub/data_manager.h"

#include "data/analytics_seam.h"
#include "data/prices.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "foundation/state/game_state_manager.h"
#include "widgets/popup_message.h"

namespace ks::data {

using foundation::GameState;

namespace {

constexpr int kVideoRewardBeforeLoad = 500;

using foundation::UIAnimStatus;
using widgets::PopupMessage;

constexpr std::string_view kSaveErrorTitle = "SAVE GAME ERROR";

/// Whether the confirm box holds this failure's message, and no other that was given to it since.
bool HoldsSaveError(std::string_view failure) {
  const Ref<PopupMessage> box = *PopupMessage::instance;
  return box && box->title->GetText() == ToUpper(kSaveErrorTitle) &&
         box->message->GetText() == ToUpper(failure);
}

/// Asks the confirm box for the failure, and says whether the box is up or coming up with it. A box that is
/// going away, or one that another popup on its way in keeps back, leaves the player untold.
bool ShowSaveError(std::string_view failure) {
  PopupMessage::Show(kSaveErrorTitle, failure, "OKIE", {}, "CANCEL", {}, {});
  const Ref<PopupMessage> box = *PopupMessage::instance;
  if (!box) return false;
  const UIAnimStatus status = box->anim->Status();
  return (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) && HoldsSaveError(failure);
}

bool BoxMayOpen() {
  const Ref<PopupMessage> box = *PopupMessage::instance;
  return box && box->anim->MayShow();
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
  if (*PopupMessage::instance && ShowSaveError(failure.what())) return;
  // The splash saves before any scene has a popup, and a popup on its way in keeps the box back. Such a
  // failure is held until the box can show it: the progress stays in play, and the next save that works
  // keeps it.
  untoldSaveFailure_ = failure.what();
  StartRoutine(TellOnceTheBoxIsFree());
}

Routine DataManager::TellOnceTheBoxIsFree() {
  while (untoldSaveFailure_) {
    co_await WaitUntil(BoxMayOpen);
    if (!ShowSaveError(*untoldSaveFailure_)) {
      co_await NextFrame();
      continue;
    }
    // Told once the box has come up with it. A message that somebody gave the box meanwhile has taken its
    // place, and the failure waits for that one to be answered.
    co_await WaitUntil([] {
      const Ref<PopupMessage> box = *PopupMessage::instance;
      return !box || box->anim->Status() != UIAnimStatus::IsShowing;
    });
    if (HoldsSaveError(*untoldSaveFailure_)) untoldSaveFailure_.reset();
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
