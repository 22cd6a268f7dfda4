#pragma once

#include <memory>
#include <vector>

#include "data/bikes/vehicle_data.h"
#include "data/config/game_config.h"
#include "data/profile/user_data.h"
#include "data/stages/mini_missions.h"
#include "data/stages/stage.h"

namespace ks::data {

/// The root of the save file. A copy shares the configuration and the profile.
class GameData : public Object {
 public:
  GameData() { userData->name = "YOU"; }

  std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();

  // The catalogues' records, as last loaded or saved.
  std::vector<StageData> stageDatas;
  std::vector<VehicleData> vehicleDatas;
  std::vector<ItemData> paintDatas;
  std::vector<MiniMissionData> miniMissionDatas;
  std::vector<ItemData> smokeDatas;
  std::vector<ItemData> bodyDecalDatas;
  std::vector<ItemData> tireTextureDatas;
  std::vector<ItemData> lazangColorDatas;
  std::vector<ItemData> underglowDatas;
  std::vector<ItemData> characterDatas;
  std::vector<ItemData> characterFriendDatas;
  std::vector<ItemData> itempackDatas;
};

}  // namespace ks::data
