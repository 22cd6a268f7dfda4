#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"

namespace ks::world {

KS_ENUM(AILevelType, LOW, MEDIUM, HIGH);

struct AILevelData {
  float scaleValue = 1.f;  ///< Multiplies the figures of the rider's bike.
  float pointRate = 0.f;   ///< The player's rating from which this level is offered.
  float pointExtra = 0.f;  ///< Added to that rating when this level's scale is worked out.
  AILevelType type = AILevelType::LOW;
};

/// Turns the player's rating into the strength of their rivals. It outlives scene loads.
class AIGameLevel : public Component {
 public:
  static inline Global<Ref<AIGameLevel>> instance;  ///< The newest.

  Curve realTimeCurve;
  float scaleUp = 0.15f;  ///< Scale gained for each point of rating.
  float scaleDown = 1.f;
  float levelPointMin = 0.f;
  float levelPointMax = 1.5f;
  AILevelData levelHigh{.pointRate = 0.8f, .type = AILevelType::HIGH};
  AILevelData levelMedium{.pointRate = 0.5f, .type = AILevelType::MEDIUM};
  AILevelData levelLow{.pointRate = 0.2f, .type = AILevelType::LOW};

  // These need an instance.
  static float& ScaleUp() { return instance->scaleUp; }
  static float& ScaleDown() { return instance->scaleDown; }
  static float& LevelPointMin() { return instance->levelPointMin; }
  static float& LevelPointMax() { return instance->levelPointMax; }
  static float GetScaleValue(float playerLevelPoint);

  /// One entry for each rider, the strongest first. Empty without an instance.
  static std::vector<AILevelData> GetAIList(float playerLevelPoint, int take);
  /// The ratings for high, medium and low; fewer than three change nothing.
  static void SetAILevel(std::span<const float> pointRates);
  static float GetScaleValueRealTime(float process, float minValue, float maxValue);
  /// For developers: logs the scale over a wide range of ratings.
  static void TestScaleValue();

 private:
  void OnWake() override;
};

}  // namespace ks::world
