#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/profile/fake_player.h"
#include "engine/engine.h"

namespace ks::world {

using FakePlayers = std::vector<std::shared_ptr<data::FakePlayerBase>>;

/// The names and flags under which computer riders appear. It makes itself from its template when first
/// needed, and outlives scene loads.
class FakePlayerDataManager : public Component {
 public:
  static constexpr std::string_view kTemplate = "FakePlayerDataManager";
  static constexpr std::string_view kNamesResource = "nickname";  ///< A `std::string` of JSON.
  static inline Global<Ref<FakePlayerDataManager>> instance;      ///< The newest.

  std::vector<SpriteRef> flags;         ///< Each is named after its country's code.
  std::vector<SpriteRef> flagDefaults;  ///< Drawn at random for a code that has none.
  std::string ipServiceUrl;             ///< Answers with the caller's address, as plain text.
  std::string geoServiceUrl;            ///< Answers "/json/<address>" with a GeoData.

  /// The authored names and 19 made-up ones.
  static const std::vector<data::FakePlayerData>& NameDatas();
  static const std::vector<SpriteRef>& Flags() { return Require().flags; }
  /// Null only when there are no default flags either.
  static SpriteRef GetFlagCountry(std::string_view code);
  /// Fewer when the names run out. The next call refills the same list.
  static FakePlayers& GetFakePlayerList(int take);
  /// Asks the two services for the device's country. `onDone` gets whatever was learnt, and is not called
  /// when the first answers with nothing at all.
  static Routine DOGetPlayerLocation(std::function<void(const data::FakePlayerData&)> onDone, int timeOut);

 private:
  void OnWake() override;
  static FakePlayerDataManager& Require();

  static inline Global<std::vector<data::FakePlayerData>> nameDatas_;
  static inline Global<FakePlayers> tempUserFakes_;
};

}  // namespace ks::world
