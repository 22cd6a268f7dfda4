/*
 * Finds the rider behind a collider and prices repairs. The lookups start from the collider's
 * attached body: its tag is checked first where one is required, then the controller on it, then
 * that rider's own isPlayer flag. The pricing reads config and user through LastSeen, which
 * refreshes itself from the hub on each call.
 */
#include "bike/character/gameplay_utilities.h"

#include "bike/rider/ragdoll_parts.h"
#include "data/hub/data_manager.h"
#include "data/prices.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {
namespace {

using data::DataManager;

constexpr int kUnknownBikeRepairPrice = 2000;

struct Fallbacks {
  Fallbacks() {
    config->timePlayToShowAd = 15;
    config->timePlayToShowAdReduce = 0;
    config->timeToWaitOpenAd = 5;
    config->timePlayToShowOpenAd = 15;
  }

  std::shared_ptr<data::GameConfig> config = std::make_shared<data::GameConfig>();
  std::shared_ptr<data::UserData> user = std::make_shared<data::UserData>();
};

// Holding shared pointers keeps the last config and user alive once the hub has no GameData;
// before the first load, callers get the Fallbacks.
Fallbacks& LastSeen() {
  static Global<Fallbacks> seen;
  if (const Ref<data::GameData> loaded = DataManager::GameData()) {
    seen->config = loaded->gameConfig;
    seen->user = loaded->userData;
  }
  return *seen;
}

bool IsBodyTagged(const Collider& collider, std::string_view tag) {
  const Ref<Rigidbody> body = collider.AttachedBody();
  return body && body->GetNode().HasTag(tag);
}

Ref<ICharacterController> OnlyIf(Ref<ICharacterController> rider, bool isPlayer) {
  return rider && rider->VehicleStats().isPlayer == isPlayer ? rider : nullptr;
}

}  // namespace

data::GameConfig& GameplayUtilities::GameConfig() { return *LastSeen().config; }

data::UserData& GameplayUtilities::UserData() { return *LastSeen().user; }

Ref<ICharacterController> GameplayUtilities::IsController(const Collider& other) {
  const Ref<Rigidbody> body = other.AttachedBody();
  return body ? body->GetNode().Get<ICharacterController>() : nullptr;
}

Ref<ICharacterController> GameplayUtilities::IsPlayer(const Collider& other) {
  return IsBodyTagged(other, playerTag) ? OnlyIf(IsController(other), true) : nullptr;
}

Ref<ICharacterController> GameplayUtilities::IsBot(const Collider& other) {
  return IsBodyTagged(other, BotTag) ? OnlyIf(IsController(other), false) : nullptr;
}

// A controller on the body settles the answer, even if it turns out to be a computer rider's. Only
// a body without one is tried as a limb, which leads to its rider through `owner`.
Ref<ICharacterController> GameplayUtilities::TryGetContactPlayer(const Collider& other) {
  if (!IsBodyTagged(other, playerTag)) return {};
  if (const Ref<ICharacterController> rider = IsController(other)) return OnlyIf(rider, true);
  const Ref<RagdollSFX> limb = other.AttachedBody()->GetNode().Get<RagdollSFX>();
  return limb ? OnlyIf(limb->owner, true) : nullptr;
}

int GameplayUtilities::SoftCurrencyByReward() { return data::SoftCurrencyByReward(GameConfig(), UserData()); }

int GameplayUtilities::GetRepairPrice(float hpPercent, std::string_view id) {
  const Ref<data::VehicleBase> bike =
      DataManager::VehicleDatas() ? DataManager::VehicleDatas()->TryGetById(id) : nullptr;
  if (!bike) return kUnknownBikeRepairPrice;
  const float damage = 1.f - hpPercent;
  const float scale = GameConfig().CarPriceRepairScale();
  if (bike->currencyType == foundation::CurrencyType::Ad) {
    // Multiplied in 64 bits, since price times reward could overflow an int. There is no floor
    // here, so an undamaged bike costs 0.
    return RoundToInt(damage * static_cast<float>(int64_t{bike->price} * SoftCurrencyByReward()) * scale);
  }
  // With price 1000, health 0.75 and scale 1 this gives 250; at full health the floor still asks
  // 1.
  return std::max(1, RoundToInt(scale * (damage * static_cast<float>(bike->price))));
}

}  // namespace ks::bike
