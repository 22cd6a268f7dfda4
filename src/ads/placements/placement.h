#pragma once

#include "ads/ad_slot.h"
#include "engine/engine.h"

namespace ks::ads {

/// An ad that a screen owns itself, outside the manager's chains.
class AdPlacement : public Component, public AdSlot {
 public:
  static constexpr float kLoadTimeOut = 30.f;  ///< Seconds.

  /// Does nothing for a player who sees no ads.
  void InitAd(UnitIds list, std::string placement, std::string item);

 protected:
  using AdSlot::AdSlot;

  /// Runs `loadOne` unit after unit, until an ad is there or the list is through.
  Routine LoadInTurn(std::function<Routine()> loadOne);
  /// Ends when the load that was just started has answered. Gives up on one that takes too long: the next
  /// load takes the next unit, and `onGiveUp` must see to it that a late answer is ignored.
  Routine AwaitLoad(Callback onGiveUp);
  bool IsLoading() const { return Status() == AdEvent::LoadRequest || Status() == AdEvent::LoadNoInternet; }
  /// Chooses the unit. An empty one is logged and passed over, and gives false.
  bool ChooseUsableUnit(const TestUnit& testUnit, std::string_view tag);
};

}  // namespace ks::ads
