/*
 * Checks the shipped JSON data in two ways: deliberate errors must be reported with the file and
 * entry at fault, and the intact data must offer a stage for each mode, a ladder for each trick
 * and prices a new player can reach.
 */
#include <gmock/gmock.h>

#include "support/game_data_test.h"

namespace ks::data {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using AuthoredDataTest = test::GameDataTest;

TEST_F(AuthoredDataTest, ABadEntryIsNamedWithItsFile) {
  struct Case {
    std::string file, from, to, culprit;
  };
  // Each row swaps one piece of text in one file. The rims row, for instance, turns a colour into
  // "shiny", and the error must then name both data/rims.json and "chrome".
  const Case cases[] = {
      {"paints", R"("LAGOON")", R"("Lagoon")", "lagoon"},
      {"paints", R"("id": "lime")", R"("id": "Lime")", "Lime"},
      {"paints", R"("id": "lime")", R"("id": "lagoon")", "lagoon"},
      {"rims", R"("#D5DAE0")", R"("shiny")", "chrome"},
      {"smokes", R"("Ad")", R"("Level")", "toxic"},
      {"tyres", R"("price": 0)", R"("price": 5)", "street"},
      {"riders", R"("description")", R"("descripton")", "ace"},
      {"bikes", R"("flames")", R"("flame")", "ironclad"},
      {"bikes", R"("maxLevel": 5)", R"("maxLevel": 0)", "alleycat"},
      {"bikes", R"("id": "brake")", R"("id": "brakes")", "alleycat"},
      {"bikes", R"("star": 5)", R"("star": 5, "isOwner": true)", "stiletto"},
      {"packs", R"("coral")", R"("dusty")", "beach_day"},
      {"stages", R"("Free")", R"("Time")", "city"},
      {"stages", R"("Megaramp")", R"("Grab")", "levels/megaramp_1"},
      {"mini_missions", R"("target": 2.5)", R"("target": 1)", "drift_2"},
      {"game", R"("alleycat")", R"("tomcat")", "tomcat"},
  };
  for (const Case& test : cases) {
    const std::string file = "data/" + test.file + ".json";
    const auto read = [&] {
      DataManager hub;
      ReadAuthoredData(hub, [&](std::string_view path) {
        // Just the file under test is altered and the others are read as they are, so an error in
        // cross-references still has its real counterparts.
        return path == file ? ReplaceAll(Assets::Require(path), test.from, test.to) : Assets::Require(path);
      });
    };
    EXPECT_THAT(
        read, testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(file), HasSubstr('"' + test.culprit + '"'))))
        << test.to;
  }
}

TEST_F(AuthoredDataTest, EveryModeHasAStageAndEveryTrickALadder) {
  for (const GameMode mode : {GameMode::Racing, GameMode::Megaramp, GameMode::Stunt, GameMode::Grab,
                              GameMode::JumpCrash, GameMode::TimeChallenge}) {
    EXPECT_TRUE(Stages().GetCurrentLevelByGameMode(mode)->isUnlocked) << ToText(mode);
  }
  for (const MissionType trick : {MissionType::DriftTime, MissionType::StoppieTime, MissionType::WheelieTime,
                                  MissionType::AirTime, MissionType::SpeedCapture}) {
    EXPECT_TRUE(DataManager::MiniMissionDatas()->GetCurrentMission(trick)) << ToText(trick);
  }
}

TEST_F(AuthoredDataTest, ANewPlayerSoonAffordsAnUpgradeAndASecondBike) {
  // A cautious player: one won mission every two minutes and the first goal of each ladder, with no
  // videos, pick-ups, time bonuses or other tricks.
  const auto cashAfter = [](int minutes) { return Config().RewardLevel() * minutes / 2 + 5 * 150; };
  constexpr int kFirstRunChoices = 3;
  for (int chosen = 0; chosen < kFirstRunChoices; ++chosen) {
    for (UpgradeItem& upgrade : Bikes().list[chosen].upgrade) EXPECT_LE(upgrade.Price(), cashAfter(5));
    // The second bike is the first one in the list that the player did not choose: bike 1 after
    // starting with 0, otherwise bike 0.
    EXPECT_LE(Bikes().list[chosen == 0 ? 1 : 0].price, cashAfter(20));
  }
}

}  // namespace
}  // namespace ks::data
