/*
 * Passes changes to the player's balances, flags and counters on to analytics. Flags, versions and
 * counters go through Track, which drops a value that is already stored; balances go through
 * Wallet::Set, which also keeps running totals. Signals are raised last, once the new value is
 * stored.
 */
#include "data/profile/user_data_base.h"

#include <array>

#include "data/analytics_seam.h"
#include "data/profile/saturate.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace ks::data {
namespace {

template <class T>
void Report(std::string_view title, T value) {
  AnalyticsSeam::SetUserProperty(title, ToText(value));
}

/// Stores and reports a value that differs. False if it did not.
template <class T>
bool Track(T& stored, T value, std::string_view title) {
  // The result lets callers raise a signal or report a sum only after a real change.
  if (stored == value) return false;
  stored = value;
  Report(title, value);
  return true;
}

template <class T>
bool TrackCounter(T& stored, T value, std::string_view title) {
  // Only the sign is checked: a positive value below the stored one still replaces it.
  return value > 0 && Track(stored, value, title);
}

}  // namespace

// Going from 100 to 70 adds 30 to `spent`, reports that total under "_spend", then reports 70 and
// signals (30, 70).
void UserDataBase::Wallet::Set(int value, const std::string& title, const DataChangedDelegate& onChanged) {
  if (value == balance) return;
  // Widened to 64 bits first, since the distance between two ints may not fit in an int.
  const int64_t difference = std::abs(int64_t{value} - balance);
  const bool spending = value < balance;
  int& total = spending ? spent : earned;
  total = Saturate(total + difference);
  Report(title + (spending ? "_spend" : "_earn"), total);
  // Stored only after the difference and direction are taken from the old balance, and before the
  // signal, so that a listener reading the balance finds the new one.
  balance = value;
  Report(title, value);
  onChanged(Saturate(difference), value);
}

void UserDataBase::SetIsNew(bool value) { Track(isNew_, value, "is_new"); }

void UserDataBase::SetIsRemovedAds(bool value) {
  if (Track(isRemovedAds_, value, "is_removed_ads")) (*OnRemovedAdsChanged)(value);
}

void UserDataBase::SetIsVIP(bool value) {
  if (Track(isVip_, value, "is_VIP")) (*OnVIPChanged)(value);
}

void UserDataBase::SetTotalSoftCurrency(int value) {
  soft_.Set(value, "soft_currency", *OnSoftCurrencyChanged);
}

void UserDataBase::SetTotalHardCurrency(int value) {
  hard_.Set(value, "hard_currency", *OnHardCurrencyChanged);
}

void UserDataBase::SetVersionInstall(int value) { Track(versionInstall_, value, "version_install"); }

void UserDataBase::SetVersionCurrent(int value) { Track(versionCurrent_, value, "version_current"); }

void UserDataBase::SetSession(int value) { TrackCounter(session_, value, "session"); }

void UserDataBase::SetTotalPlay(int64_t value) { TrackCounter(totalPlay_, value, "total_play"); }

void UserDataBase::SetTotalTimePlay(int64_t value) { TrackCounter(totalTimePlay_, value, "total_timePlay"); }

void UserDataBase::SetAdInterstitial(int64_t value) {
  // TrackCounter has stored the new count by now, so AdTotal already includes it.
  if (TrackCounter(adInterstitial_, value, "ad_interstitial")) Report("ad_total", AdTotal());
}

void UserDataBase::SetAdRewarded(int64_t value) {
  if (TrackCounter(adRewarded_, value, "ad_rewarded")) Report("ad_total", AdTotal());
}

void UserDataBase::SetAdBanner(int64_t value) { TrackCounter(adBanner_, value, "ad_banner"); }

const std::string& UserDataBase::AbTesting() {
  static constexpr std::array kGroups{"A", "B", "C"};
  // An empty string means that no group is set. The draw goes through the setter, which stores and
  // reports it.
  if (abTesting_.empty()) SetAbTesting(Random().Pick(kGroups));
  return abTesting_;
}

void UserDataBase::SetAbTesting(const std::string& group) {
  // The first group set wins; later calls return without a report.
  if (group.empty() || !abTesting_.empty()) return;
  abTesting_ = group;
  AnalyticsSeam::SetUserProperty("ab_testing", group);
}

}  // namespace ks::data
