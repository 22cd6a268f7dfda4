// From the end of a mission to the states Complete and GameOver.
#include "device/audio/sound_manager.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/gameplay/player.h"
#include "world/racing/racing_manager.h"

namespace ks::flow {
namespace {

using foundation::GameStateManager;
using foundation::MissionStatus;
using world::TimeLimitedMission;

constexpr float kResultDelay = 2.f;

// Only a payload that holds exactly a MissionStatus counts. Anything else, including an empty one,
// gives the caller's fallback: Finished on the way to Complete, InCompleted on the way to
// GameOver.
MissionStatus StatusIn(const foundation::Payload& data, MissionStatus fallback) {
  const auto* status = std::any_cast<MissionStatus>(&data);
  return status ? *status : fallback;
}

bool IsOffThePodium(const TimeLimitedMission::MissionResult& result) {
  return result.rank > TimeLimitedMission::kLastWinningRank;
}

}  // namespace

// Needs a current mission type. An empty return means that the game has already been sent back to
// Play, so the caller has only to stop.
std::optional<TimeLimitedMission::MissionResult> GameplayController::TakeResult(MissionStatus status) {
  TimeLimitedMission::MissionResult result = player->SetPlayerMissionResult(*currentMissionType_, status);
  if (result.type != foundation::MissionType::Unknow) return result;
  Log::Error("UNKNOW MISSION STATE BACK TO PLAY");
  GameStateManager::Play();
  return std::nullopt;
}

void GameplayController::WaitGameComplete(const foundation::Payload& data) {
  // Taking the result raises this state again, which replaces the stored payload.
  const foundation::Payload payload = data;  // NOLINT(performance-unnecessary-copy-initialization)
  const MissionStatus levelState = StatusIn(payload, MissionStatus::Finished);
  const auto result = TakeResult(MissionStatus::Completed);
  if (!result) return;
  // Reaching the finish is not enough in a race. The mission has ended as Completed by now and
  // keeps that status when WaitGameOver asks for it again, which is how a late finish is told from
  // a failure there.
  if (levelState == MissionStatus::Finished && IsOffThePodium(*result)) {
    WaitGameOver(payload);
    return;
  }
  racingManager->SumaryRaceResult(*result, levelState);
  device::SoundManager::Play(completeSound);
  // The result is captured by value, because the callback runs after this call has returned.
  ChangeStateAfter(kResultDelay, [result] { GameStateManager::Complete(*result); });
  Save();
}

void GameplayController::WaitGameOver(const foundation::Payload& data) {
  const MissionStatus levelState = StatusIn(data, MissionStatus::InCompleted);
  auto result = TakeResult(MissionStatus::Failure);
  if (!result) return;
  // A level that was not finished and a finish off the podium both become InCompleted; other
  // losses keep the status that the mission gave.
  const bool finishedTooLate = result->status == MissionStatus::Completed && IsOffThePodium(*result);
  if (levelState == MissionStatus::InCompleted || finishedTooLate)
    result->status = MissionStatus::InCompleted;
  racingManager->SumaryRaceResult(*result, levelState);
  ChangeStateAfter(kResultDelay, [result] { GameStateManager::GameOver(*result); });
  Save();
}

}  // namespace ks::flow
