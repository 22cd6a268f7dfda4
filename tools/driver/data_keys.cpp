/*
 * Lets scripts read the player's profile and save, add coins to it, and compare whole states of
 * the game by one hash. The keys fetch their data anew at each read, so a script sees changes at
 * once. Several answer "none" while the data they need is not loaded.
 */
#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "data/items/search.h"
#include "data/save/save_layout.h"
#include "driver/command.h"
#include "engine/scene/scenes.h"
#include "engine/storage/nrbf/writer.h"
#include "foundation/state/game_state_manager.h"

namespace ks::driver {
namespace {

using data::DataManager;

/// FNV-1a.
class Hash {
 public:
  void Add(std::string_view bytes) {
    // Without the cast, a char of 0x80 or above could be negative and would flip all the upper
    // bits of the hash too.
    for (const char byte : bytes) value_ = (value_ ^ static_cast<uint8_t>(byte)) * 0x100000001b3u;
  }
  void Add(const Pose& pose) { Add({reinterpret_cast<const char*>(&pose), sizeof pose}); }
  std::string Text() const { return fmt::format("{:016x}", value_); }

 private:
  uint64_t value_ = 0xcbf29ce484222325u;
};

// Covers the local pose of each visited node, then the stored form of the profile once game data
// exists. The order of the visit counts, so the same poses met in another order give another hash.
const Key kHash("hash", [] {
  Hash hash;
  Scenes::Visit(Search::IncludeInactive, [&hash](Node& node) {
    hash.Add(node.LocalPose());
    return true;
  });
  if (DataManager::GameData()) hash.Add(nrbf::Write(foundation::ToStored(*DataManager::UserData())));
  return hash.Text();
});

const Key kState("state", [] { return ToText(foundation::GameStateManager::CurrentState()); });
const Key kCoins("coins", [] {
  return DataManager::UserData() ? ToText(DataManager::UserData()->TotalSoftCurrency()) : "none";
});
/// `grant COINS`, for scripts that go shopping.
const Command kGrant("grant", [](Player&, const Arguments& arguments) {
  // Fractions are rounded to whole coins: 2.6 adds 3.
  data::CurrencyManager::AddSoft(RoundToInt(arguments.Number(0)));
});
/// `wearing:SLOT`, as in `wearing:body-color`: what the player's own bike has in that slot.
const Key kWearing("wearing:", [](Player&, const std::string& slot) {
  const data::SpecialItem* item = data::FindById(DataManager::VehicleDatas()->Current()->specialList, slot);
  return item ? item->templateName : "none";
});
/// `saved:SLOT`, as in `saved:body-color`: the items that the save marks selected in the catalogue that fills
/// that slot, joined by commas; "none" for none. What was last written, or read at the launch.
const Key kSaved("saved:", [](Player&, const std::string& slot) {
  using Records = std::vector<data::ItemData> data::GameData::*;
  // Pointers to members, so the table can be static and be applied to whichever save is loaded at
  // the time.
  static constexpr std::pair<std::string_view, Records> kCatalogues[] = {
      {data::kBodyColorSlot, &data::GameData::paintDatas},
      {data::kSmokeColorSlot, &data::GameData::smokeDatas},
      {data::kBodyDecalSlot, &data::GameData::bodyDecalDatas},
      {data::kLazangColorSlot, &data::GameData::lazangColorDatas},
      {data::kTireTextureSlot, &data::GameData::tireTextureDatas},
      {data::kUnderglowColorSlot, &data::GameData::underglowDatas},
      {data::kCharacterMainSlot, &data::GameData::characterDatas},
      {data::kCharacterFriendSlot, &data::GameData::characterFriendDatas}};
  const auto* catalogue = std::ranges::find(kCatalogues, slot, &std::pair<std::string_view, Records>::first);
  // Tested before the save is, so a misspelt slot fails the line even when no data is loaded.
  if (catalogue == std::end(kCatalogues)) throw ScriptFailure("no catalogue fills the slot " + slot);
  // Spelt as a std::string because the lambda's return type is deduced, and each return must agree
  // with the last one.
  if (!DataManager::GameData()) return std::string("none");
  std::string selected;
  for (const data::ItemData& record : (*DataManager::GameData()).*(catalogue->second)) {
    // The comma goes before each id but the first, so a and b give "a,b", in the catalogue's
    // order. A check for equality must name the whole list.
    if (record.isSelected) selected += (selected.empty() ? "" : ",") + record.id;
  }
  return selected.empty() ? "none" : selected;
});
const Key kNitro("nitro",
                 [] { return DataManager::UserData() ? ToText(DataManager::UserData()->nitro) : "none"; });

}  // namespace
}  // namespace ks::driver
