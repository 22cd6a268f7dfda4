/*
 * Supplies computer riders with names, country codes and flags. The names are put together at the
 * first request, from a JSON resource and some made-up entries, and kept in static storage. Each
 * list of players is drawn from shuffled copies, so the kept lists retain their order. The flags
 * belong to the instance, which Require creates when there is none.
 */
#include "world/roster/fake_player_data_manager.h"

#include "engine/core/json.h"
#include "engine/ui/sprite.h"

namespace ks::world {
namespace {

using data::FakePlayerData;

std::vector<FakePlayerData> ReadNames(const Json& file) {
  std::vector<FakePlayerData> names;
  for (const Json& item : file["items"].Items()) {
    names.push_back({item.Get("name", ""), item.Get("country", ""), item.Get("countryCode", ""),
                     item.Get("ipAddress", "")});
  }
  return names;
}

// A missing, empty or unreadable resource gives an empty list, so the made-up names still work
// without it.
std::vector<FakePlayerData> AuthoredNames() {
  const auto text = Resources::Load<std::string>(FakePlayerDataManager::kNamesResource);
  if (!text || text->empty()) return {};
  const auto names = Json::Read(*text, FakePlayerDataManager::kNamesResource, ReadNames);
  if (names) return *names;
  Log::Error("{}", names.Message());
  return {};
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
  Random().Shuffle(list);
  return list;
}

}  // namespace

void FakePlayerDataManager::OnWake() {
  instance = this;
  GetNode().KeepAcrossScenes();
}

FakePlayerDataManager& FakePlayerDataManager::Require() {
  // The new component's OnWake has to set `instance` during this call, as the next line
  // dereferences it.
  if (!instance) Instantiate(Resources::Load<Template>(kTemplate));
  return **instance;
}

const std::vector<FakePlayerData>& FakePlayerDataManager::NameDatas() {
  std::vector<FakePlayerData>& names = *nameDatas_;
  // The made-up names guarantee a filled list after the first call, so an empty one means it has
  // yet to be built.
  if (!names.empty()) return names;
  names = AuthoredNames();
  for (int n = 1001; n <= 1019; ++n)
    names.emplace_back().name = fmt::format("Player {}", Random().Range(10000, 99999) + n * (n - 1000));
  return names;
}

SpriteRef FakePlayerDataManager::GetFlagCountry(std::string_view code) {
  const FakePlayerDataManager& manager = Require();
  const auto found = std::ranges::find(manager.flags, code, &Sprite::name);
  if (found != manager.flags.end()) return *found;
  return manager.flagDefaults.empty() ? nullptr : Random().Pick(manager.flagDefaults);
}

FakePlayers& FakePlayerDataManager::GetFakePlayerList(int take) {
  FakePlayers& players = *tempUserFakes_;
  players.clear();
  const std::vector<FakePlayerData> names = Shuffled(NameDatas());
  const std::vector<SpriteRef> anyFlags = Shuffled(Flags());
  for (int i = 0; i < take; ++i) {
    // `at` throws when the names or flags run out. The player is added as the last step, so a
    // failed entry leaves nothing half filled in the list.
    Guarded("FakePlayerDataManager", [&] {
      const auto player = std::make_shared<data::FakePlayerBase>();
      player->name = names.at(i).name;
      player->countryCode = names[i].countryCode;
      // Made-up names have no country code and take flag i of the shuffled list, so they don't
      // share an entry.
      player->avatar = player->countryCode.empty() ? anyFlags.at(i) : GetFlagCountry(player->countryCode);
      players.push_back(player);
    });
  }
  return players;
}

}  // namespace ks::world
