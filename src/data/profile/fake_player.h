#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/items/shared_types.h"
#include "engine/core/global.h"

namespace ks::data {

struct FakePlayerData {
  std::string name;
  std::string country;
  std::string countryCode;
  std::string ipAddress;
};

/// A rider as a race presents them, the player or an opponent.
struct FakePlayerBase : FakePlayerData {
  /// Finds a country's flag. The roster fills it; while it is empty the player has no flag.
  static inline Global<std::function<SpriteRef(std::string_view countryCode)>> flagOfCountry;

  bool isPlayer = false;
  int order = -1;  ///< -1 for no rank.
  SpriteRef avatar;
};

}  // namespace ks::data
