#pragma once

#include <deque>

#include "engine/core/object.h"
#include "platform/analytics.h"
#include "platform/local/settings.h"

namespace ks::platform {

struct AnalyticsRecord {
  KS_MEMBER_ENUM(Kind, Event, UserProperty, Crash, Attribution);

  Kind kind = Kind::Event;
  std::string name;
  AnalyticsParameters parameters;
};

/// Appends one JSON line for each record to a file in the data folder. Nothing leaves the machine. The file
/// holds whole lines only: what a kill or a full disk cut off is dropped before the next line goes on.
class LocalAnalytics final : public Analytics, public Object {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  explicit LocalAnalytics(const AnalyticsSettings& settings) : settings_(settings) {}

  void CheckDependencies(std::function<void(std::optional<DependencyStatus>)> onDone) override;
  void EnableCollection() override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void ReportException(const std::exception& exception) override;

  /// Writes whether or not collection is enabled: attribution is a service of its own that shares the file.
  void Write(AnalyticsRecord record);

  /// The latest records of this launch, oldest first.
  const std::deque<AnalyticsRecord>& Recent() const { return recent_; }
  /// The names of the events among them.
  std::vector<std::string> EventNames() const;
  void ClearRecent() { recent_.clear(); }

 private:
  void AppendLine(const std::string& line);

  const AnalyticsSettings& settings_;
  std::deque<AnalyticsRecord> recent_;
  bool collecting_ = false;
  bool warned_ = false;
  bool endsWithWholeLine_ = false;  ///< Unknown until the first line of a launch, and after a failure.
};

}  // namespace ks::platform
