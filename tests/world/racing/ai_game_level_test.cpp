/*
 * Checks how a rating and a count become a list of rival levels and their scale values. Field
 * boils a list down to a string such as "HMML", so the mix and its order show at once.
 */
#include "world/racing/ai_game_level.h"

#include "support/engine_test.h"

namespace ks::world {
namespace {

using AIGameLevelTest = test::EngineTest;

/// The first letter of each entry's level.
std::string Field(float rating, int take) {
  std::string letters;
  for (const AILevelData& level : AIGameLevel::GetAIList(rating, take)) letters += ToText(level.type).front();
  return letters;
}

TEST_F(AIGameLevelTest, TheFieldStrengthensWithTheRating) {
  EXPECT_EQ(Field(1.f, 4), "");
  Spawn<AIGameLevel>();
  EXPECT_EQ(Field(1.f, 0), "");
  EXPECT_EQ(Field(0.1f, 3), "LLL");
  EXPECT_EQ(Field(0.5f, 3), "MML");
  EXPECT_EQ(Field(1.f, 4), "HMML");
  EXPECT_EQ(Field(9.f, 8), "HHMMMMLL");

  AIGameLevel::SetAILevel(std::array{5.f, 4.f});
  EXPECT_EQ(Field(1.f, 2), "HM");
  AIGameLevel::SetAILevel(std::array{5.f, 4.f, 3.f});
  EXPECT_EQ(Field(1.f, 2), "LL");
}

TEST_F(AIGameLevelTest, ScalesFollowTheClampedRatingAndEachLevelsExtra) {
  // The expected numbers fit 0.95 + 0.15 × rating: the extra 0.25 lifts rating 1 to 1.25, giving
  // 1.1375, while the second level stays at 1.1.
  Spawn<AIGameLevel>().levelHigh.pointExtra = 0.25f;
  EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValue(-3.f), 0.95f);
  EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValue(3.f), 1.175f);
  const auto levels = AIGameLevel::GetAIList(1.f, 2);
  EXPECT_FLOAT_EQ(levels[0].scaleValue, 1.1375f);
  EXPECT_FLOAT_EQ(levels[1].scaleValue, 1.1f);
}

}  // namespace
}  // namespace ks::world
