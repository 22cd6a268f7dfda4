#pragma once

#include <string>

#include "data/items/shared_types.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace ks::foundation {
class ParticleLockAt;
}

namespace ks::data {

/// The one door through which a balance changes. It also shows the change on the screen's counters.
/// The newest manager to wake is the one in use; without one, nothing is paid or charged.
class CurrencyManager : public Component {
 public:
  static inline Global<Ref<CurrencyManager>> instance;

  // Any label, effect or position may be left out.
  Ref<Text> softLabel;
  std::string softName{kSoftName};
  Ref<foundation::ParticleLockAt> softParticle;
  Ref<Node> softFXPos;  ///< Where the coins fly to.
  Ref<Text> hardLabel;
  std::string hardName{kHardName};
  Ref<foundation::ParticleLockAt> hardParticle;
  Ref<Node> hardFXPos;

  /// A negative value spends, down to 0 at most: check the balance first. Every type but Hard means cash.
  /// With `showFx`, coins fly from `start` to `end` or the counter. A hard change always saves.
  static void Add(int value, CurrencyType currency, Ref<Node> start, Ref<Node> end, bool isSave, bool showFx);
  static void AddSoft(int value, Ref<Node> from = {}, Ref<Node> end = {}, bool isSave = true,
                      bool showFx = true) {
    Add(value, CurrencyType::Soft, from, end, isSave, showFx);
  }
  static void AddHard(int value, Ref<Node> from = {}, Ref<Node> end = {}) {
    Add(value, CurrencyType::Hard, from, end, true, true);
  }
  /// To both currencies.
  void Add(int value);

  /// 0 until the profile is loaded.
  static int TotalSoft();
  static int TotalHard();
  /// Saves if the latest Add asked for that.
  static void SetTotalSoft(int value);
  static void SetTotalHard(int value);

  static std::string SoftName() { return instance ? instance->softName : kSoftName; }
  static std::string HardName() { return instance ? instance->hardName : kHardName; }
  static int ConvertSortToHard(int price) { return price / 10; }
  static int ConvertVIPToHard(int price) { return price * 100; }

 private:
  static constexpr const char* kSoftName = "Cash";
  static constexpr const char* kHardName = "Token";

  /// One currency's share of the fields above.
  struct Counter;
  Counter CounterOf(CurrencyType currency) const;

  void OnWake() override;
  void OnStart() override;
  void RefreshCounters();
  void OnCoinsArrived(CurrencyType currency);

  // The amount of the latest Add, kept until its coins arrive.
  static inline Global<int> softChanged_;
  static inline Global<int> hardChanged_;
  static inline Global<bool> isSave_;
};

}  // namespace ks::data
