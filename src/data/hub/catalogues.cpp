/*
 * Runs load, save, unlock and reset over a whole set of catalogues. Clone gives a set its own
 * copies, MergeFrom puts saved progress into them, and GatherInto writes it back to the same
 * fields of the save. The methods are const because they change what the pointers lead to, not the
 * pointers. Stages, bikes and mini missions are handled apart from the plain item lists.
 */
#include "data/hub/catalogues.h"

namespace ks::data {
namespace {

template <class Catalogue>
std::shared_ptr<Catalogue> CopyOf(const std::shared_ptr<Catalogue>& asset) {
  // There must be a catalogue to copy, so the optional packs have to be tested before the call, as
  // Clone does.
  KS_ASSERT(asset);
  return std::make_shared<Catalogue>(*asset);
}

/// Calls `visit(catalogue, its list in the save)` for those whose records are plain items.
template <class Saved, class Visitor>
void ForEachItemList(const Catalogues& all, Saved& saved, Visitor visit) {
  // Loading and saving both walk these pairs, so a catalogue added here is read and written alike.
  // Saved is deduced as const when merging and as writable when gathering.
  visit(*all.bodyColorDatas, saved.paintDatas);
  visit(*all.smokeColors, saved.smokeDatas);
  visit(*all.bodyDecalDatasAsset, saved.bodyDecalDatas);
  visit(*all.tireTextureDatas, saved.tireTextureDatas);
  visit(*all.lazangColorDatas, saved.lazangColorDatas);
  visit(*all.underglowColors, saved.underglowDatas);
  visit(*all.characterDatas, saved.characterDatas);
  visit(*all.characterFriendDatas, saved.characterFriendDatas);
  if (all.itemPackDatas) visit(*all.itemPackDatas, saved.itempackDatas);
}

}  // namespace

Catalogues Catalogues::Clone() const {
  return {
      .stageDatas = CopyOf(stageDatas),
      .vehicleDatas = CopyOf(vehicleDatas),
      .bodyColorDatas = CopyOf(bodyColorDatas),
      .smokeColors = CopyOf(smokeColors),
      .underglowColors = CopyOf(underglowColors),
      .tireTextureDatas = CopyOf(tireTextureDatas),
      .bodyDecalDatasAsset = CopyOf(bodyDecalDatasAsset),
      .lazangColorDatas = CopyOf(lazangColorDatas),
      .characterDatas = CopyOf(characterDatas),
      .characterFriendDatas = CopyOf(characterFriendDatas),
      .itemPackDatas = itemPackDatas ? CopyOf(itemPackDatas) : nullptr,
      .miniMissionDatas = CopyOf(miniMissionDatas),
  };
}

void Catalogues::MergeFrom(const GameData& saved) const {
  stageDatas->UpdateFromSaveData(saved.stageDatas);
  vehicleDatas->UpdateFromSaveData(saved.vehicleDatas);
  ForEachItemList(*this, saved,
                  [](auto& catalogue, auto& records) { catalogue.UpdateFromSaveData(records); });
  // Has to follow the merge, which can bring in pack flags from the save; they are cleared again
  // here.
  if (itemPackDatas) itemPackDatas->LockAll();
  miniMissionDatas->UpdateFromSaveData(saved.miniMissionDatas);
}

void Catalogues::GatherInto(GameData& saved) const {
  saved.stageDatas = stageDatas->SaveDataList();
  saved.vehicleDatas = vehicleDatas->SaveDataList();
  ForEachItemList(*this, saved, [](auto& catalogue, auto& records) { records = catalogue.SaveList(); });
  saved.miniMissionDatas = miniMissionDatas->list;
}

void Catalogues::UnlockAll() const {
  stageDatas->UnlockAll();
  vehicleDatas->UnlockAll();
  bodyColorDatas->UnlockAll();
  smokeColors->UnlockAll();
  bodyDecalDatasAsset->UnlockAll();
  lazangColorDatas->UnlockAll();
  tireTextureDatas->UnlockAll();
  underglowColors->UnlockAll();
  characterDatas->UnlockAll();
  characterFriendDatas->UnlockAll();
  if (itemPackDatas) itemPackDatas->UnlockAll();
}

void Catalogues::ResetData() const {
  stageDatas->ResetData();
  vehicleDatas->ResetData();
  bodyColorDatas->ResetData();
  underglowColors->ResetData();
  tireTextureDatas->ResetData();
  characterDatas->ResetData();
  characterFriendDatas->ResetData();
  if (itemPackDatas) itemPackDatas->ResetData();
  smokeColors->ResetData();
}

}  // namespace ks::data
