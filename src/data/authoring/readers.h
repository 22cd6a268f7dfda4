#pragma once

#include "data/authoring/entry.h"
#include "data/hub/catalogues.h"
#include "data/save/item_layout.h"

/// Each of these reads the top level of one authored file, and checks what the game would otherwise get
/// wrong without a word.
namespace ks::data {

/// These two name items of the catalogues in `known`.
void ReadBikes(Entry& file, VehicleDatas& bikes, const Catalogues& known);
void ReadPacks(Entry& file, ItemPackDatas& packs, const Catalogues& known);
void ReadStages(Entry& file, StageDatas& stages);
void ReadMiniMissions(Entry& file, MiniMissionDatas& goals);

/// For the last item of `list`, which has just been read.
template <class T>
void CheckId(const Entry& entry, const std::vector<T>& list) {
  const std::string& id = list.back().id;
  entry.Check(!id.empty() && id == ToLower(id), "an id is needed, in lower case");
  entry.Check(FindById(list, id) == &list.back(), "the id is used twice");
}

/// Reads the file's "list", with `readMore(entry, item)` for what the kind of item adds.
template <class T, class Reader>
void ReadItems(Entry& file, ItemDatas<T>& catalogue, Reader readMore) {
  file.Each("list", catalogue.list, [&](Entry& entry, T& item) {
    entry.StoredFields<ItemData>(item);
    CheckId(entry, catalogue.list);
    entry.Check(!item.name.empty(), "a name is needed");
    entry.Check(item.price >= 0, "the price is negative");
    entry.Check(item.currencyType == CurrencyType::Soft || item.currencyType == CurrencyType::Ad,
                "the garage sells only for Soft or Ad");
    readMore(entry, item);
  });
  file.Check(!catalogue.list.empty(), "the list is empty");
  catalogue.UpdateIndex();
}

}  // namespace ks::data
