/*
 * Ties the configuration, the profile and the catalogue records together under the root object of
 * the save file. The included layouts describe the parts, and this one fixes the top-level keys
 * and their sequence.
 */
#pragma once

#include "data/save/config_layout.h"
#include "data/save/game_data.h"
#include "data/save/item_layout.h"
#include "data/save/profile_layout.h"

// The save file. Its names and their order are in players' files: add to them, never change them.
namespace ks::foundation {

template <>
struct Stored<data::GameData> {
  static constexpr const char* kName = "GameData";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& game, auto& field) {
    field("gameConfig", game.gameConfig);
    field("userData", game.userData);
    // These are plain records, not the live catalogue: StageDatas::SaveDataList produces them and
    // UpdateFromSaveData applies them.
    field("stageDatas", game.stageDatas);
    field("vehicleDatas", game.vehicleDatas);
    // Nine of the lists hold the same ItemData type, so only the key tells them apart.
    field("paintDatas", game.paintDatas);
    field("miniMissionDatas", game.miniMissionDatas);
    field("smokeDatas", game.smokeDatas);
    field("bodyDecalDatas", game.bodyDecalDatas);
    field("tireTextureDatas", game.tireTextureDatas);
    field("lazangColorDatas", game.lazangColorDatas);
    field("underglowDatas", game.underglowDatas);
    field("characterDatas", game.characterDatas);
    field("characterFriendDatas", game.characterFriendDatas);
    field("itempackDatas", game.itempackDatas);
  }
};

}  // namespace ks::foundation
