/*
 * Keeps the status of one ad place and picks the unit to request. Users of a slot raise its index
 * to move on, ChooseUnit brings the index back into the list, and SetStatus passes changes to
 * AdsManager.
 */
#include "ads/ad_slot.h"

#include "ads/ads_manager.h"
#include "platform/services.h"

namespace ks::ads {

void AdSlot::SetStatus(AdEvent status) {
  // The new status is stored before the comparison, and a repeated one is not reported.
  if (std::exchange(status_, status) == status) return;
  AdsManager::SetStatus(mediation, type, status, placementName, itemName, reportsUnit ? adUnitId : "");
}

void AdSlot::TakeUnits(UnitIds list) {
  adUnitIdList = std::move(list);
  if (adUnitId.empty() && !adUnitIdList.empty()) adUnitId = adUnitIdList.front();
}

void AdSlot::ChooseUnit(const TestUnit& testUnit) {
  if (!adUnitIdList.empty()) {
    // The index may run past the end; with three units, 3 wraps to 0.
    adUnitIdIndex %= static_cast<int>(adUnitIdList.size());
    adUnitId = adUnitIdList[adUnitIdIndex];
  }
  // Comes last, so the test unit wins even when the list is empty.
  if (AdsSettings::Instance().useAdmobTestAdUnitId)
    adUnitId = platform::Get().Phone().IsAndroid() ? testUnit.android : testUnit.iPhone;
}

std::string AdSlot::TrimmedUnit() const { return std::string(Trim(adUnitId)); }

void AdSlot::LogUnit(std::string_view tag, std::string_view opening) const {
  AdsManager::Log("{}{}{} Settings.useAdmobTestAdUnitId: {}", tag, opening, adUnitId,
                  ToText(AdsSettings::Instance().useAdmobTestAdUnitId));
}

}  // namespace ks::ads
