#pragma once

#include "bike/character/character_controller.h"
#include "foundation/helpers/gameplay_utilities.h"
#include "foundation/layers.h"

namespace ks::data {
class GameConfig;
class UserData;
}  // namespace ks::data

namespace ks::bike {

/// Who is behind a collider, and what a repair costs.
struct GameplayUtilities : foundation::GameplayUtilities {
  static constexpr std::string_view playerTag = foundation::tags::kPlayer;
  static constexpr std::string_view BotTag = foundation::tags::kBot;

  /// The hub's, or while it has none the last seen or a built-in one.
  static data::GameConfig& GameConfig();
  static data::UserData& UserData();

  // Each looks at the collider's body, and gives the rider if it passes.
  static Ref<ICharacterController> IsPlayer(const Collider& other);
  static Ref<ICharacterController> IsBot(const Collider& other);
  static Ref<ICharacterController> IsController(const Collider& other);
  /// The player's thrown rider counts too.
  static Ref<ICharacterController> TryGetContactPlayer(const Collider& other);

  static int SoftCurrencyByReward();
  /// In cash, for the catalogue's bike `id` at that share of its health.
  static int GetRepairPrice(float hpPercent, std::string_view id);
};

}  // namespace ks::bike
