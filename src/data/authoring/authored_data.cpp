/*
 * Fills a hub's catalogues and settings from JSON files, one file to a catalogue. Each file is
 * parsed and walked by a reader that checks as it goes, and a failed read ends in an AssetError.
 * Later files name items of earlier ones, so the order of reading matters.
 */
#include "data/authoring/authored_data.h"

#include "data/authoring/readers.h"
#include "data/save/config_layout.h"
#include "data/save/profile_layout.h"

namespace ks::data {
namespace {

void ReadFile(const AuthoredFiles& files, std::string_view name, const std::function<void(Entry&)>& read) {
  const std::string path = fmt::format("data/{}.json", name);
  const Result<bool> result = Json::Read(files(path), path, [&read](const Json& json) {
    Entry::Read(json, read);
    return true;
  });
  if (!result) throw AssetError(result.Message());
}

/// A catalogue of cosmetics or riders.
template <class T>
void ReadLooks(Entry& file, PricedDatas<T>& looks) {
  std::string folder;
  // One folder stands at the top of the file and is copied to every item, so it is read before the
  // list.
  file("resoucePath", folder);
  file("priceBase", looks.priceBase);
  ReadItems(file, looks, [&](Entry& entry, T& item) {
    item.resoucePath = folder;
    if constexpr (std::derived_from<T, PaintBase>) entry("color", item.color);
    // A slot holds an id, and is resolved by name.
    entry.Check(item.name == ToUpper(item.id), "the name must be the id in upper case");
    // The item is already in the list here, so a size of 1 means that it is the first.
    entry.Check(looks.list.size() > 1 || item.price == 0, "the first item is the default, and must be free");
  });
}

void ReadSettings(Entry& file, DataManager& hub) {
  GameConfig& config = *hub.gameData.gameConfig;
  file("bundleVersion", hub.bundleVersion);
  file("gameConfig", config);
  file("userData", *hub.gameData.userData);
  file.Check(hub.bundleVersion > 0, "bundleVersion must be above 0, or every launch counts as the first");
  // An empty id is allowed. Any other must be a known bike, so the bikes have to be read before
  // the settings.
  file.Check(config.FTUE_Vehicle.empty() || hub.assets.vehicleDatas->TryGetById(config.FTUE_Vehicle),
             fmt::format("FTUE_Vehicle names no bike: \"{}\"", config.FTUE_Vehicle));
}

}  // namespace

void ReadAuthoredData(DataManager& hub, const AuthoredFiles& files) {
  Catalogues& assets = hub.assets;
  const auto read = [&files]<class Catalogue>(std::string_view name, std::shared_ptr<Catalogue>& into,
                                              auto reader) {
    // A fresh catalogue replaces what the hub held, even if the read then fails.
    into = std::make_shared<Catalogue>();
    ReadFile(files, name, [&](Entry& file) { reader(file, *into); });
  };
  const auto looks = [](Entry& file, auto& catalogue) { ReadLooks(file, catalogue); };

  read("paints", assets.bodyColorDatas, looks);
  read("smokes", assets.smokeColors, looks);
  read("underglows", assets.underglowColors, looks);
  read("tyres", assets.tireTextureDatas, looks);
  read("decals", assets.bodyDecalDatasAsset, looks);
  read("rims", assets.lazangColorDatas, looks);
  read("riders", assets.characterDatas, looks);
  read("passengers", assets.characterFriendDatas, looks);
  // Bikes come after the cosmetics and characters that their slots name, and packs after the
  // bikes, because the readers look those ids up in `assets` as they go.
  read("bikes", assets.vehicleDatas,
       [&](Entry& file, VehicleDatas& bikes) { ReadBikes(file, bikes, assets); });
  read("packs", assets.itemPackDatas,
       [&](Entry& file, ItemPackDatas& packs) { ReadPacks(file, packs, assets); });
  read("stages", assets.stageDatas, ReadStages);
  read("mini_missions", assets.miniMissionDatas, ReadMiniMissions);
  ReadFile(files, "game", [&hub](Entry& file) { ReadSettings(file, hub); });
}

}  // namespace ks::data
