/*
 * Declares a remote value service that holds three sets of values: defaults, the latest fetched
 * and the active ones. A fetch fills the second, activation copies it over the third, and lookups
 * read the third before the defaults.
 */
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "engine/net/http_request.h"
#include "platform/local/settings.h"
#include "platform/remote_values.h"

namespace ks::platform {

/// Fetches from the settings themselves, or from their URL. A server's reply is cached in the data folder.
class LocalRemoteValues final : public RemoteValues, public Object {
 public:
  static constexpr std::string_view kCacheFileName = "remote_values.json";

  explicit LocalRemoteValues(const LocalSettings& settings) : settings_(settings) {}

  void SetDefaults(RemoteDefaults defaults, TaskCallback onDone) override;
  void Fetch(std::chrono::hours cacheExpiration, TaskCallback onDone) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  void Activate(TaskCallback onDone) override;

  std::vector<std::string> Keys() const override;
  // Looks in the same two sets as ValueOf, so a true here means that ValueOf finds the key. A
  // typed getter can still throw if the value has the wrong form.
  bool HasKey(const std::string& key) const override { return active_.Has(key) || defaults_.Has(key); }
  std::string Text(const std::string& key) const override;
  std::int64_t Integer(const std::string& key) const override;
  double Number(const std::string& key) const override;
  bool Flag(const std::string& key) const override;

 private:
  void SetOut(std::chrono::hours cacheExpiration, const TaskCallback& onDone);
  void AwaitReply(std::shared_ptr<HttpRequest> request, const TaskCallback& onDone);
  void Receive(const Result<std::string>& reply, const TaskCallback& onDone);
  bool StageFromCache(std::chrono::hours cacheExpiration);
  void SaveCache() const;
  void Stage(Json values, DateTime fetchTime);
  void FailFetch(FetchFailureReason reason, std::string problem, const TaskCallback& onDone);
  const Json& ValueOf(const std::string& key) const;

  // Borrowed, so the settings must outlive this object. Changes to them show in later steps, even
  // of a fetch already under way.
  const LocalSettings& settings_;
  FetchInfo lastFetch_;
  Json defaults_ = Json::Object();
  // Staged by a fetch and invisible to Keys, HasKey and the getters until Activate.
  Json fetched_ = Json::Object();
  Json active_ = Json::Object();
};

}  // namespace ks::platform
