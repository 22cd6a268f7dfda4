/*
 * Records launches and ad revenue through the analytics sink, and answers the conversion listener
 * with an organic install or a failure. Init only stores what Start uses, so it has to come first.
 * The answer follows through the pump after the set delay.
 */
#include "platform/local/local_attribution.h"

#include "engine/core/log.h"
#include "platform/local/pump.h"

namespace ks::platform {

void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& appId,
                            std::optional<ConversionListener> listener) {
  appId_ = appId;
  listener_ = std::move(listener);
}

void LocalAttribution::Start() {
  // The wait is written as it stands now, so a WaitForTrackingAuthorization after this call misses
  // the launch record.
  Write("launch", {{"app_id", appId_}, {"install_id", InstallId()}, {"tracking_wait", trackingTimeOut_}});
  if (listener_)
    Pump::After(this, settings_.attribution.delay, [this, listener = *listener_] { Report(listener); });
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
  AnalyticsParameters parameters{{"monetization_network", revenue.monetizationNetwork},
                                 {"mediation_network", revenue.mediationNetwork},
                                 {"currency", revenue.currency},
                                 {"revenue", revenue.revenue}};
  for (const auto& [name, value] : revenue.additionalParameters) parameters.push_back({name, value});
  Write("ad_revenue", std::move(parameters));
}

void LocalAttribution::Write(std::string name, AnalyticsParameters parameters) {
  if (isDebug_) Log::Info("Attribution records {}", name);
  sink_.Write({AnalyticsRecord::Kind::Attribution, std::move(name), std::move(parameters)});
}

void LocalAttribution::Report(const ConversionListener& listener) const {
  const std::string& link = settings_.attribution.link;
  // Settings and network are read when the answer is due, so a change made during the delay still
  // counts.
  if (settings_.attribution.failure == AttributionSettings::Failure::Error || !phone_.IsConnected()) {
    const std::string problem = "the attribution server did not answer";
    listener.onConversionDataFail(problem);
    if (!link.empty()) listener.onAppOpenAttributionFailure(problem);
    return;
  }
  listener.onConversionDataSuccess(R"({"status":"Organic"})");
  // Dump adds the quotes and escapes the link, and the doubled braces come out as single ones: a
  // link of a"b gives {"link":"a\"b"}.
  if (!link.empty()) listener.onAppOpenAttribution(fmt::format(R"({{"link":{}}})", Json(link).Dump()));
}

}  // namespace ks::platform
