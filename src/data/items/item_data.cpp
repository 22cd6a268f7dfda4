/*
 * Keeps the end of an item's trial twice, as ticks in memory and as text in the preferences. The
 * first read fills the memory copy, a write updates both, and IsTrial compares the result with the
 * clock.
 */
#include "data/items/item_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"

namespace ks::data {
namespace {

constexpr const char* kNoTrial = "0";

}  // namespace

DateTime ItemData::TimeTrial() {
  // An item without a trial stays at 0, so each call for it looks in the preferences again.
  if (timeTrial_ == 0) {
    const std::string stored = Preferences::GetString(id, kNoTrial);
    const std::optional<int64_t> ticks = ParseInt64(stored);
    if (!ticks) Log::Error("The trial time of {} is not a number: \"{}\"", id, stored);
    timeTrial_ = ticks.value_or(0);
  }
  return {timeTrial_};
}

void ItemData::SetTimeTrial(DateTime end) {
  timeTrial_ = end.ticks;
  // Every save passes through here for every level, and nearly none has a trial.
  const std::string text = ToText(end.ticks);
  // With nothing stored, an end of 0 ticks equals the default and writes nothing.
  if (Preferences::GetString(id, kNoTrial) == text) return;
  Preferences::SetString(id, text);
  Preferences::Save();
}

bool ItemData::IsTrial() { return TimeTrial() > Time::Now(); }

void ItemData::CopyProgress(const ItemData& from) {
  isUnlocked = from.isUnlocked;
  isOwner = from.isOwner;
  isSelected = from.isSelected;
  count = from.count;
  isOwnerPay = from.isOwnerPay;
}

}  // namespace ks::data
