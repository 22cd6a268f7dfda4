#pragma once

#include <cstdint>
#include <string>

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "foundation/files/stored.h"

namespace ks::data {

class PlayerDataBase : public Object {
 public:
  std::string id;
  std::string name;
  std::string countryCode;
};

/// The player's balances, flags and counters. Each change goes to analytics as a user property.
/// Nothing here saves the game.
class UserDataBase : public PlayerDataBase {
 public:
  /// The size of the change, positive for a spend too, and the new balance.
  using DataChangedDelegate = Signal<int /*changedValue*/, int /*newValue*/>;
  using VIPChangedDelegate = Signal<bool>;
  using RemovedAdsChangedDelegate = Signal<bool>;

  static inline Global<VIPChangedDelegate> OnVIPChanged;
  static inline Global<RemovedAdsChangedDelegate> OnRemovedAdsChanged;
  static inline Global<DataChangedDelegate> OnSoftCurrencyChanged;
  static inline Global<DataChangedDelegate> OnHardCurrencyChanged;

  std::string user_id;
  std::string advertising_id;
  std::string appsflyer_id;
  std::string ironSource_id;

  /// From the first launch until the first launch of another build.
  bool IsNew() const { return isNew_; }
  void SetIsNew(bool value);
  bool IsRemovedAds() const { return isRemovedAds_; }
  void SetIsRemovedAds(bool value);
  bool IsVIP() const { return isVip_; }
  void SetIsVIP(bool value);

  // The game changes balances through the CurrencyManager, which keeps them from going negative.
  int TotalSoftCurrency() const { return soft_.balance; }
  void SetTotalSoftCurrency(int value);
  int TotalHardCurrency() const { return hard_.balance; }
  void SetTotalHardCurrency(int value);

  int VersionInstall() const { return versionInstall_; }
  void SetVersionInstall(int value);
  int VersionCurrent() const { return versionCurrent_; }
  void SetVersionCurrent(int value);

  // The setters of these counters ignore 0 and less.
  int Session() const { return session_; }
  void SetSession(int value);
  /// Runs started, free rides among them.
  int64_t TotalPlay() const { return totalPlay_; }
  void SetTotalPlay(int64_t value);
  /// Seconds.
  int64_t TotalTimePlay() const { return totalTimePlay_; }
  void SetTotalTimePlay(int64_t value);
  int64_t AdInterstitial() const { return adInterstitial_; }
  void SetAdInterstitial(int64_t value);
  int64_t AdRewarded() const { return adRewarded_; }
  void SetAdRewarded(int64_t value);
  int64_t AdBanner() const { return adBanner_; }
  void SetAdBanner(int64_t value);
  /// Banners do not count.
  int64_t AdTotal() const { return adInterstitial_ + adRewarded_; }

  /// "A", "B" or "C", drawn on first use. Once there is a group it never changes.
  const std::string& AbTesting();
  void SetAbTesting(const std::string& group);

 private:
  friend struct foundation::Stored<UserDataBase>;

  struct Wallet {
    int balance = 0;
    int earned = 0;
    int spent = 0;

    void Set(int value, const std::string& title, const DataChangedDelegate& onChanged);
  };

  bool isNew_ = false;
  bool isRemovedAds_ = false;
  bool isVip_ = false;
  Wallet soft_;
  Wallet hard_;
  int versionInstall_ = 0;
  int versionCurrent_ = 0;
  int session_ = 0;
  int64_t totalPlay_ = 0;
  int64_t totalTimePlay_ = 0;
  int64_t adInterstitial_ = 0;
  int64_t adRewarded_ = 0;
  int64_t adBanner_ = 0;
  std::string abTesting_;
};

}  // namespace ks::data
