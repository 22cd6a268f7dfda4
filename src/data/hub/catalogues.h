#pragma once

#include <memory>

#include "data/bikes/vehicle_datas.h"
#include "data/cosmetics/characters.h"
#include "data/cosmetics/cosmetic_datas.h"
#include "data/cosmetics/item_pack.h"
#include "data/save/game_data.h"
#include "data/stages/mini_missions.h"
#include "data/stages/stage_datas.h"

namespace ks::data {

/// One catalogue of each kind. The hub has two such sets: the authored one, and the copy that is played.
struct Catalogues {
  std::shared_ptr<StageDatas> stageDatas;
  std::shared_ptr<VehicleDatas> vehicleDatas;
  std::shared_ptr<PaintDatas> bodyColorDatas;
  std::shared_ptr<SmokeColorDatas> smokeColors;
  std::shared_ptr<UnderglowColorDatas> underglowColors;
  std::shared_ptr<TireTextureDatas> tireTextureDatas;
  std::shared_ptr<BodyDecalDatas> bodyDecalDatasAsset;
  std::shared_ptr<LazangColorDatas> lazangColorDatas;
  std::shared_ptr<CharacterDatas> characterDatas;
  std::shared_ptr<CharacterFriendDatas> characterFriendDatas;
  std::shared_ptr<ItemPackDatas> itemPackDatas;  ///< The only one that may be missing.
  std::shared_ptr<MiniMissionDatas> miniMissionDatas;

  /// A deep copy.
  Catalogues Clone() const;
  void MergeFrom(const GameData& saved) const;
  void GatherInto(GameData& saved) const;
  void UnlockAll() const;
  /// Leaves decals, rims and mini missions as they are.
  void ResetData() const;
};

}  // namespace ks::data
