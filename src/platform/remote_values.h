#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "platform/task_result.h"

namespace ks::platform {

using RemoteDefault = std::variant<int, bool, float, std::string>;
using RemoteDefaults = std::map<std::string, RemoteDefault>;

KS_ENUM(LastFetchStatus, NeverFetched, Success, Failure, Pending);

KS_ENUM(FetchFailureReason, Invalid, Throttled, Error);

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::NeverFetched;
  FetchFailureReason failureReason = FetchFailureReason::Invalid;
  std::string fetchTime;        ///< Of the last success, readable.
  std::string throttleEndTime;  ///< Readable; set while the reason is Throttled.
};

/// Values that a server can change after the game has shipped. A fetch only stages them: reads go on giving
/// the defaults until the fetched values are activated.
class RemoteValues {
 public:
  virtual ~RemoteValues() = default;

  virtual void SetDefaults(RemoteDefaults defaults, TaskCallback onDone) = 0;
  /// May answer from values fetched less than `cacheExpiration` ago. LastFetch() tells how it went.
  virtual void Fetch(std::chrono::hours cacheExpiration, TaskCallback onDone) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(TaskCallback onDone) = 0;

  /// The keys of the defaults and of the activated values.
  virtual std::vector<std::string> Keys() const = 0;
  /// Whether Keys() holds this one, without listing them all.
  virtual bool HasKey(const std::string& key) const = 0;

  // Each throws ServiceError when the key's value cannot be read in that form.
  virtual std::string Text(const std::string& key) const = 0;
  virtual std::int64_t Integer(const std::string& key) const = 0;
  virtual double Number(const std::string& key) const = 0;
  virtual bool Flag(const std::string& key) const = 0;
};

}  // namespace ks::platform
