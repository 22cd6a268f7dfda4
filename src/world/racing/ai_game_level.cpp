/*
 * Picks computer opponents to suit a player's rating and turns ratings into scale values. Waking
 * publishes the shared instance; until then the list comes back empty, new rates are ignored and
 * the real-time scale is 1.
 */
#include "world/racing/ai_game_level.h"

namespace ks::world {

void AIGameLevel::OnWake() {
  instance = this;
  GetNode().KeepAcrossScenes();
}

float AIGameLevel::GetScaleValue(float playerLevelPoint) {
  const float rating = Clamp(playerLevelPoint, LevelPointMin(), LevelPointMax());
  // If ScaleUp is 0.1 and ScaleDown is 5, a rating of 5 gives 1.5 and a rating of 3 gives 1.3.
  return 1.f - ScaleUp() * (ScaleDown() - rating) + 0.1f * ScaleDown();
}

std::vector<AILevelData> AIGameLevel::GetAIList(float playerLevelPoint, int take) {
  std::vector<AILevelData> list;
  if (!instance) return list;
  const auto hasRoom = [&](const AILevelData& level, AILevelType type, float most) {
    return playerLevelPoint >= level.pointRate &&
           static_cast<float>(std::ranges::count(list, type, &AILevelData::type)) < most;
  };
  const auto add = [&](const AILevelData& level, AILevelType type) {
    list.push_back({.scaleValue = GetScaleValue(level.pointExtra + playerLevelPoint), .type = type});
  };

  const float maxHigh = Clamp(Round(playerLevelPoint / instance->levelHigh.pointRate), 1.f, 2.f);
  // The low level has no limit, so the list always fills. Take five, with rates of 10 and 5 for
  // high and medium, and a player at 14: one high, three medium (0, 1 and 2 are below 2.5), one
  // low.
  while (std::ssize(list) < take) {
    if (hasRoom(instance->levelHigh, AILevelType::HIGH, maxHigh)) {
      add(instance->levelHigh, AILevelType::HIGH);
    } else if (hasRoom(instance->levelMedium, AILevelType::MEDIUM, static_cast<float>(take) * 0.5f)) {
      add(instance->levelMedium, AILevelType::MEDIUM);
    } else {
      add(instance->levelLow, AILevelType::LOW);
    }
  }
  return list;
}

void AIGameLevel::SetAILevel(std::span<const float> pointRates) {
  // Rates come as high, medium, low; with fewer than three, none is changed.
  if (!instance || pointRates.size() <= 2) return;
  instance->levelHigh.pointRate = pointRates[0];
  instance->levelMedium.pointRate = pointRates[1];
  instance->levelLow.pointRate = pointRates[2];
}

float AIGameLevel::GetScaleValueRealTime(float process, float minValue, float maxValue) {
  return instance ? Clamp(instance->realTimeCurve.Evaluate(process), minValue, maxValue) : 1.f;
}

void AIGameLevel::TestScaleValue() {
  for (float rating = -10.f; rating < 10.f; rating += 0.5f)
    Log::Info("Scale Value {}: {}", ToText(rating), ToText(GetScaleValue(rating)));
}

}  // namespace ks::world
