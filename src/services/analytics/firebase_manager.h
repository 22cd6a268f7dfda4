#pragma once

#include <atomic>

#include "engine/engine.h"
#include "foundation/enums.h"
#include "platform/remote_values.h"
#include "services/analytics/event_parameters.h"

namespace ks::services {

KS_ENUM(FirebaseStatus, UnAvailable, Checking, Available, Initialing, Initialized, Getting, Completed,
        Faulted, Canceled, TimeOut, NoInternet, UnkownError, Success, Fetching, Pending);

/// The game's one gateway to analytics, remote values and crash reports. No exception leaves it. Whatever is
/// sent before DoCheckStatus has enabled analytics is dropped with a warning, never queued.
class FirebaseManager : public Component {
 public:
  using StatusCallback = std::function<void(FirebaseStatus)>;

  static constexpr std::string_view TAG = "Firebase ";
  static inline Global<Ref<FirebaseManager>> instance;
  static inline Global<FirebaseStatus> AnalyticStatus{FirebaseStatus::Initialing};
  static inline Global<FirebaseStatus> RemoteStatus{FirebaseStatus::Initialing};
  static inline Global<FirebaseStatus> MessageStatus{FirebaseStatus::Initialing};
  static inline Global<platform::RemoteDefaults> DefaultRemoteConfig;

  // Start-up

  /// Of the service's dependencies; Faulted without an instance.
  static FirebaseStatus Status();
  static void SetStatus(FirebaseStatus status);
  /// Checks the dependencies, enables analytics and hands over the remote defaults. Each of its two waits
  /// lasts at most `timeOut` seconds.
  static Routine DoCheckStatus(platform::RemoteDefaults remoteDefaultConfig, float timeOut);
  static FirebaseStatus LogTaskCompletion(const platform::TaskResult& operation, std::string_view label);
  static bool IsConnected();
  static void LogStatus();

  // Events

  /// The name goes out in id form, cut to 32 characters. Silent in debug mode, unlike the rest.
  static void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
  static void LogLevelStart(int levelNumber, std::string_view levelNameOrId,
                            std::string_view characterNameOrId = {}, std::string_view gameMode = {},
                            int userLevel = 0);
  static void LogLevelEnd(int levelNumber, std::string_view levelNameOrId,
                          std::string_view characterNameOrId = {}, std::string_view gameMode = {},
                          int userLevel = 0);
  static void LogLevelUp(int levelNumber, std::string_view levelNameOrId,
                         std::string_view characterNameOrId = {}, std::string_view gameMode = {},
                         int userLevel = 0);
  static void LogEarnVirtualCurrency(int amount, std::string_view currencyName,
                                     foundation::CurrencyType currencyType, std::string_view source,
                                     int levelNumber);
  static void LogSpendVirtualCurrency(int amount, std::string_view currencyName,
                                      foundation::CurrencyType currencyType, std::string_view purpose,
                                      int levelNumber);
  static void SetUser(std::string_view title, std::optional<std::string_view> property);
  static void SetUserId();
  /// Sends nothing: there is no tracking prompt to report on.
  static void LogATTrackingStatus();
  static void LogException(const std::exception& exception);

  // Remote values

  /// Fetches and activates, once a launch, after DoCheckStatus. `status` hears the outcome exactly once.
  static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
  static void FetchAsync(StatusCallback callback, int cacheExpirationHours);
  /// Each gives the default, and logs why, when the key is unknown or its value is of another type.
  static std::string RemoteGetValueString(const std::string& key, std::string defaultValue);
  static int RemoteGetValueInt(const std::string& key, int defaultValue);
  static bool RemoteGetValueBoolean(const std::string& key, bool defaultValue);
  static float RemoteGetValueFloat(const std::string& key, float defaultValue);
  static std::optional<std::vector<uint8_t>> RemoteGetValueArray(const std::string& key);

 private:
  void OnWake() override;

  /// Fills the seams through which the floors below report.
  void ListenToLowerFloors();

  /// Shared with the dependency check, which may answer on another thread, and after this component is gone.
  std::shared_ptr<std::atomic<FirebaseStatus>> status_ =
      std::make_shared<std::atomic<FirebaseStatus>>(FirebaseStatus::UnAvailable);
};

}  // namespace ks::services
