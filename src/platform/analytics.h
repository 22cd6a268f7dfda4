#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Events, user properties and crash reports. Names and values are recorded exactly as they are given.
class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Finds out whether the service can run on this device. `onDone` may be called on any thread, with nothing
  /// when the check itself broke down, or never.
  virtual void CheckDependencies(std::function<void(std::optional<DependencyStatus>)> onDone) = 0;
  /// Nothing is recorded before this. Throws ServiceError when collection cannot start.
  virtual void EnableCollection() = 0;

  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void ReportException(const std::exception& exception) = 0;
};

}  // namespace ks::platform
