#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "platform/ad_types.h"
#include "platform/local/settings.h"

namespace ks::platform {

/// What an ad was loaded as.
struct AdOrder {
  AdFormat format;
  std::string unitId;
};

/// The far end of every local ad: decides whether and when a load is filled, and what goes wrong later.
class AdServer : public Object {
 public:
  using Failure = LocalAdSettings::Failure;

  explicit AdServer(const LocalSettings& settings) : settings_(settings) {}

  /// `onDone` gets nothing when the load is filled. It may never be called.
  void Load(const AdOrder& order, std::function<void(std::optional<LoadAdError>)> onDone);
  bool Fails(const AdOrder& order, Failure failure) const { return FailureOf(order) == failure; }
  const LocalAdSettings& Settings() const { return settings_.ads; }
  int NextSerial() { return serial_++; }
  static AdValue ValueOf(AdFormat format);

  /// The latest loads, oldest first.
  const std::deque<AdOrder>& Orders() const { return orders_; }

 private:
  Failure FailureOf(const AdOrder& order) const;

  const LocalSettings& settings_;
  std::deque<AdOrder> orders_;
  int serial_ = 0;
};

}  // namespace ks::platform
