// How a mission comes to be offered: at a request point, by the suggestion timer, or by a restart.
#include "data/hub/data_manager.h"
#include "engine/scene/scenes.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/gameplay/player.h"
#include "hud/popups/ui_mission_request.h"
#include "world/guidance/realtime_path_finding.h"
#include "world/missions/delivery/grab_mission.h"
#include "world/missions/jump_crash_mission.h"
#include "world/missions/mission_request_point.h"
#include "world/missions/time_challenge/time_challenger_mission.h"

namespace ks::flow {
namespace {

using bike::CharacterState;
using data::DataManager;
using foundation::GameMode;
using foundation::GameState;
using foundation::GameStateManager;
using foundation::MissionType;
using world::TimeLimitedMissionPtr;

constexpr float kRestartDelay = 0.5f;
constexpr int kAutoAcceptTime = 5;
// Ads beyond this number no longer change the wait for a suggestion.
constexpr int64_t kMostAdsCounted = 2;

/// Also chooses the route guidance. Null for a mode that has no missions, or a level without its record.
TimeLimitedMissionPtr BuildMission(GameMode mode, world::RiderRef rider, const data::StageLevel& level,
                                   const std::string& title) {
  using namespace world;
  using Guidance = RealtimePathFinding::UpdateType;
  // Sets the guidance as soon as the mission is built, before the player has answered the offer,
  // and hands the mission through unchanged.
  const auto guided = [&rider](Guidance guidance, TimeLimitedMissionPtr mission) {
    RealtimePathFinding::SetTrackTranform(rider, guidance);
    return mission;
  };
  // These modes share the plain timed mission and differ only in its type and guidance.
  const auto plain = [&](MissionType type) {
    return std::make_shared<TimeLimitedMission>(type, rider, level.timeOut, title);
  };

  switch (mode) {
    case GameMode::Racing: return guided(Guidance::StaticPath, plain(MissionType::Racing));
    case GameMode::Megaramp: return guided(Guidance::None, plain(MissionType::Megaramp));
    case GameMode::Stunt: return guided(Guidance::None, plain(MissionType::Stunt));
    case GameMode::Grab: {
      const auto delivery = std::make_shared<GrabMission>(MissionType::Grab, rider, level.timeOut, title);
      // Each record of the level becomes one target, in the order of the list.
      for (const data::MissionData& record : level.missions)
        delivery->AddTarget({.target = static_cast<float>(record.target)});
      return guided(Guidance::Path, delivery);
    }
    case GameMode::JumpCrash:
      // The mission needs the first record, and front() on an empty list is undefined. Returning
      // before guided also leaves the current guidance untouched.
      if (level.missions.empty()) return nullptr;
      return guided(Guidance::None,
                    std::make_shared<JumpCrashMission>(MissionType::JumpCrash, rider, level.timeOut,
                                                       level.missions.front(), title));
    case GameMode::TimeChallenge:
      return std::make_shared<TimeChallengerMission>(MissionType::TimeChallenge, rider, level.timeOut, title);
    default: return nullptr;
  }
}

// Each mode has its own type of request point, so the type alone finds it in the scene. Modes
// without one give null, and GoGameModePoint then does nothing.
Ref<world::MissionRequestPoint> FindRequestPoint(GameMode mode) {
  switch (mode) {
    case GameMode::Racing: return Scenes::Find<world::RacingRequestPoint>();
    case GameMode::Megaramp: return Scenes::Find<world::MegarampRequestPoint>();
    case GameMode::Stunt: return Scenes::Find<world::StuntRequestPoint>();
    case GameMode::JumpCrash: return Scenes::Find<world::JumpRequestPoint>();
    case GameMode::Grab: return Scenes::Find<world::GrabRequestPoint>();
    case GameMode::TimeChallenge: return Scenes::Find<world::TimeChallengeRequestPoint>();
    default: return nullptr;
  }
}

}  // namespace

// Builds the mission and then takes one of two ways: during a restart it is started after a short
// delay, otherwise it is offered in the popup. A missing rider, stage, level or mission ends the
// request silently.
void GameplayController::RequestMission(GameMode gameMode, world::RiderRef character) {
  if (!character) return;
  const GameState gameState = GameStateManager::CurrentState();
  const CharacterState riderState = character->State();
  // During play only a rider who is running or has just finished a mission gets an offer. In other
  // game states the rider's state does not matter, which lets a restart through after a crash.
  if (gameState == GameState::Play && riderState != CharacterState::Running &&
      riderState != CharacterState::FinishMission)
    return;

  // This is the stage of the requested mode, which need not be the one that is current for the
  // whole game.
  const Ref<data::Stage> stage = DataManager::StageDatas()->GetStage(gameMode);
  const Ref<data::StageLevel> level = stage ? stage->CurrentLevel() : nullptr;
  const TimeLimitedMissionPtr mission =
      level ? BuildMission(gameMode, character, *level, stage->description) : nullptr;
  if (!mission) return;
  // Recorded before the answer, as Restart reads the stage and level from here.
  currentStage_ = stage;
  currentStageLevel_ = level;
  currentMissionType_ = mission->missionType;
  mission->levelTemplate = level->GetTemplate();
  mission->description = stage->description;

  if (gameState == GameState::Restart) {
    // The delay goes through ChangeStateAfter, so a player who leaves for the garage in that half
    // second is not pulled into the mission.
    if (instance) instance->ChangeStateAfter(kRestartDelay, [mission] { RequestMission(mission); });
    return;
  }
  // The popup answers after this method has returned, so the mission, stage and level are captured
  // by value.
  const auto onAccept = [mission, stage, level] {
    // A later request, which the popup refused, may have taken their place meanwhile.
    currentStage_ = stage;
    currentStageLevel_ = level;
    // The saved choice of stage and level changes only on acceptance; an offer that is turned down
    // leaves it as it was.
    DataManager::StageDatas()->SetCurrent(stage);
    stage->SetCurrentLevel(*level);
    RequestMission(mission);
  };
  hud::UIMissionRequest::Request(mission->description, mission->name, gameMode, onAccept, {},
                                 kAutoAcceptTime);
}

// The mission travels as the payload of the Init state and reaches InitGameplay through
// OnGameStateChanged. Null is dropped here, because Init without a mission means a free ride.
void GameplayController::RequestMission(TimeLimitedMissionPtr mission) {
  if (mission) GameStateManager::Init(std::move(mission));
}

// Repeats the last requested mission by building a new one from its level. The state is still
// Restart at this point, which is what makes RequestMission skip the popup.
void GameplayController::Restart() {
  const Ref<data::StageLevel> level = *currentStageLevel_;
  if (!currentStage_ || !level) return;
  // RequestMission reads the stage's current level, which may have moved on since, so the level to
  // repeat is put back first.
  currentStage_->SetCurrentLevel(*level);
  if (level->mode == GameMode::TimeChallenge) world::TimeChallengerMission::LevelRestart();
  RequestMission(level->mode, player->currentController);
}

// The step is added once for each counted ad. With a base of 100 and a step of -10, one watched ad
// gives 90 seconds, and two or more give 80.
void GameplayController::SetTimeAutoRequestMission() {
  data::GameConfig& config = *DataManager::GameConfig();
  const auto adsWatched = static_cast<float>(std::min(DataManager::UserData()->AdTotal(), kMostAdsCounted));
  timeOutFree = config.questMissionByTimeShowAds
                    ? config.timePlayToShowAd + config.timePlayToShowAdReduce * adsWatched
                    : config.QuestMission();
}

// The time runs down only in a free run with a rider. Once it is up, the suggestion stays due
// until no offer is showing and the bike is undamaged.
void GameplayController::UpdateSuggestion() {
  if (state_ != GPState::FreeRun || !player->currentController) return;
  if (timeOutFree > 0.f) {
    timeOutFree -= Time::Delta();
  } else if (!*hud::UIMissionRequest::isShow && !player->currentController->VehicleStats().IsDamaged()) {
    SuggestQuest();
    // The timer restarts even if nothing could be suggested, so a failed attempt is repeated after
    // a full wait and not in every frame.
    SetTimeAutoRequestMission();
  }
}

void GameplayController::SuggestQuest() {
  const int count = static_cast<int>(autoRequestTypies.size());
  if (count == 0) return;
  // A reference to the static index, so the turn carries over from one play scene to the next.
  int& index = *currentStageIndex_;
  // The exchange yields false only the first time, so the random start is drawn once and later
  // calls continue from there.
  if (!std::exchange(*isRandomQuest_, true)) index = Random().Range(0, count);
  // Wraps after the last mode and also keeps the index valid if this scene's list is shorter. With
  // four modes and a start at 2 the order is 2, 3, 0, 1.
  index %= count;

  const GameMode mode = autoRequestTypies[index];
  const std::vector<data::Stage>& stages = DataManager::StageDatas()->list;
  if (mode == GameMode::Free) {
    Log::Error("FreeMode not support auto quest!");
  } else if (std::ranges::find(stages, mode, &data::Stage::GetLevelMode) == stages.end()) {
    Log::Error("Cannot found stage or stage level count == 0 ");
  } else {
    // Moved on before the request, so a mode whose offer is refused does not come up again next
    // time.
    ++index;
    RequestMission(mode, player->currentController);
  }
}

// The rider also takes on the point's rotation and so faces the way the point does.
void GameplayController::GoGameModePoint(GameMode mode) {
  const Ref<world::MissionRequestPoint> point = FindRequestPoint(mode);
  if (instance && point)
    instance->player->DoTeleport(point->GetNode().Position(), point->GetNode().GetRotation());
}

}  // namespace ks::flow
