/*
 * Declares an attribution service that has no file of its own: its records go to the analytics
 * sink, and its answers depend on the settings and the phone's network.
 */
#pragma once

#include "platform/attribution.h"
#include "platform/local/local_analytics.h"

namespace ks::platform {

/// Takes every install for an organic one, and writes what it is told to the analytics file.
class LocalAttribution final : public Attribution, public Object {
 public:
  // All three are held by reference and must outlive this object.
  LocalAttribution(const LocalSettings& settings, Phone& phone, LocalAnalytics& sink)
      : settings_(settings), phone_(phone), sink_(sink) {}

  void SetDebug(bool isDebug) override { isDebug_ = isDebug; }
  void Init(const std::string& devKey, const std::string& appId,
            std::optional<ConversionListener> listener) override;
  void Start() override;
  // Nothing waits here. The number only goes out with the launch record.
  void WaitForTrackingAuthorization(int timeOutSeconds) override { trackingTimeOut_ = timeOutSeconds; }
  std::string InstallId() override { return "install-" + phone_.UniqueId(); }
  void LogAdRevenue(const AdRevenue& revenue) override;

 private:
  void Write(std::string name, AnalyticsParameters parameters);
  void Report(const ConversionListener& listener) const;

  const LocalSettings& settings_;
  Phone& phone_;
  LocalAnalytics& sink_;
  std::optional<ConversionListener> listener_;
  std::string appId_;
  // Stays 0 in the launch record when no wait was asked for.
  int trackingTimeOut_ = 0;
  bool isDebug_ = false;
};

}  // namespace ks::platform
