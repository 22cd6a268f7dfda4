/*
 * Brings the gateway up and connects it to the rest of the game. On waking, the accepted instance
 * subscribes to the events of the data and music code, which then flow into the sending methods.
 * The start-up routine checks the dependencies first, and only if they are available enables
 * analytics and hands over the remote defaults. Service callbacks write their results into status
 * values, and the routine polls these frame by frame up to a time limit.
 */
#include "services/analytics/firebase_manager.h"

#include "data/analytics_seam.h"
#include "data/hub/data_manager.h"
#include "data/save/config_layout.h"
#include "device/audio/music_manager.h"
#include "engine/core/json.h"
#include "foundation/framework/singleton.h"
#include "platform/phone.h"
#include "platform/services.h"
#include "services/analytics/firebase_support.h"

namespace ks::services {

// `elapsed` restarts at 0, so each wait gets the full limit, and it must outlive the wait. The
// condition is tested before the first frame, so a finished task costs none. The limit can be
// overrun by a frame: with 1 s and frames of 0.4 s it stops at 1.2.
Routine firebase_support::WaitWhile(std::function<bool()> isWaiting, float timeOut, float& elapsed) {
  for (elapsed = 0.f; isWaiting() && elapsed < timeOut;) {
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

void firebase_support::LogTaskErrors(const platform::TaskResult& operation) {
  // An error raised by the service itself is marked with its code, as in "Error.7: message";
  // others show the message alone.
  for (const auto& [message, serviceCode] : operation.errors)
    Log::Error("{}{}", serviceCode ? fmt::format("Error.{}: ", *serviceCode) : "", message);
}

namespace {

constexpr std::string_view TAG = FirebaseManager::TAG;

void CheckDependencies(std::shared_ptr<std::atomic<FirebaseStatus>> status) {
  *status = FirebaseStatus::Checking;
  Log::Info("{}CheckDependencies: Checking", TAG);
  platform::Get().Analytics().CheckDependencies([status](std::optional<platform::DependencyStatus> result) {
    // Only Available is written back. After any other answer the status stays Checking, and
    // DoCheckStatus() waits until its time limit.
    if (!result) return Log::Error("{}CheckDependencies: task NULL", TAG);
    if (*result != platform::DependencyStatus::Available)
      return Log::Error("{}CheckDependencies: {}", TAG, *result);
    *status = FirebaseStatus::Available;
    Log::Info("{}CheckDependencies: {}", TAG, *result);
  });
}

void EnableAnalytics() {
  FirebaseManager::AnalyticStatus = FirebaseStatus::Initialing;
  Log::Info("{}Analytics Initialing", TAG);
  try {
    platform::Get().Analytics().EnableCollection();
    // This opens the gate for events, so it follows the service call. If that throws, the status
    // becomes UnkownError and events go on being dropped.
    FirebaseManager::AnalyticStatus = FirebaseStatus::Initialized;
    Log::Info("{}Analytics Initialized", TAG);
  } catch (const std::exception& exception) {
    Log::Error("{}Analytics Initialized {}", TAG, exception.what());
    FirebaseManager::AnalyticStatus = FirebaseStatus::UnkownError;
  }
}

void HandOverDefaults(const platform::RemoteDefaults& defaults) {
  FirebaseManager::DefaultRemoteConfig = defaults;
  // Set before the call, because DoCheckStatus() waits for it to change and the answer must be the
  // last to write it.
  FirebaseManager::RemoteStatus = FirebaseStatus::Initialing;
  Log::Info("{}RemoteConfig Initialing", TAG);
  try {
    platform::Get().RemoteValues().SetDefaults(defaults, [](const platform::TaskResult& operation) {
      // Also runs when the wait has already timed out, so a late Completed still allows a fetch.
      FirebaseManager::RemoteStatus =
          FirebaseManager::LogTaskCompletion(operation, fmt::format("{}RemoteConfig SetDefaultsAsync", TAG));
    });
  } catch (const std::exception& exception) {
    FirebaseManager::RemoteStatus = FirebaseStatus::Faulted;
    Log::Error("{}RemoteConfig Initialized {}", TAG, exception.what());
  }
}

void SendLevelEvent(const data::LevelEvent& event) {
  using Kind = data::LevelEvent::Kind;
  // Every kind other than Start and End is sent as a level-up.
  const auto send = event.kind == Kind::Start ? &FirebaseManager::LogLevelStart
                    : event.kind == Kind::End ? &FirebaseManager::LogLevelEnd
                                              : &FirebaseManager::LogLevelUp;
  // Default arguments do not apply through a function pointer, so all five are passed.
  send(event.levelNumber, event.levelNameOrId, event.characterNameOrId, event.gameMode, event.userLevel);
}

/// Takes down each member that the save file holds, under the name that it has there.
struct JsonFields {
  Json json = Json::Object();

  void operator()(std::string_view name, const auto& value, auto...) { json.Set(name, value); }
  // More constrained than the overload above, so it wins for named enumerations and writes their
  // name instead of a number.
  void operator()(std::string_view name, const NamedEnum auto& value, auto...) {
    json.Set(name, ToText(value));
  }
  void Text(std::string_view name, const std::string& value, auto...) { json.Set(name, value); }
};

Json ToJson(const data::GameConfig& config) {
  JsonFields fields;
  // Both calls fill the same object: first the fields of the base, then those of GameConfig.
  foundation::Stored<data::GameConfigBase>::Fields(config, fields);
  foundation::Stored<data::GameConfig>::Fields(config, fields);
  return fields.json;
}

}  // namespace

void FirebaseManager::OnWake() {
  try {
    // Only the instance that is kept subscribes; a duplicate that did so would send each event
    // twice.
    if (foundation::KeepFirst(instance, *this)) ListenToLowerFloors();
  } catch (const std::exception& exception) {
    Log::Error("{}Exception: {}", TAG, exception.what());
  }
}

void FirebaseManager::ListenToLowerFloors() {
  data::AnalyticsSeam::onUserProperty->Add(this, &SetUser);
  data::AnalyticsSeam::onLevelEvent->Add(this, &SendLevelEvent);
  // The track name becomes the event's single parameter, `item`.
  device::MusicManager::OnTrackEvent->Add(
      this, [](std::string_view event, const std::string& track) { LogEvent(event, {{"item", track}}); });
}

FirebaseStatus FirebaseManager::Status() {
  return instance ? instance->status_->load() : FirebaseStatus::Faulted;
}

void FirebaseManager::SetStatus(FirebaseStatus status) {
  if (instance) *instance->status_ = status;
}

Routine FirebaseManager::DoCheckStatus(platform::RemoteDefaults remoteDefaultConfig, float timeOut) {
  if (!instance) {
    Log::Error("{}NULL", TAG);
    co_return;
  }
  float elapsed = 0.f;
  // Sets Checking before it returns, so the wait below has something to wait for.
  CheckDependencies(instance->status_);
  co_await firebase_support::WaitWhile([] { return Status() == FirebaseStatus::Checking; }, timeOut, elapsed);
  // A time-out ends here as well, with analytics not enabled.
  if (Status() != FirebaseStatus::Available) co_return;

  EnableAnalytics();
  // RemoteStatus is then left as it was, and no defaults reach the service. A failure in
  // EnableAnalytics() does not stop the hand-over.
  if (remoteDefaultConfig.empty()) co_return;
  HandOverDefaults(remoteDefaultConfig);
  co_await firebase_support::WaitWhile([] { return *RemoteStatus == FirebaseStatus::Initialing; }, timeOut,
                                       elapsed);
}

FirebaseStatus FirebaseManager::LogTaskCompletion(const platform::TaskResult& operation,
                                                  std::string_view label) {
  // Turns a task's end into a status and logs it under `label`. Running gives Initialing without a
  // log line, which keeps DoCheckStatus() waiting.
  switch (operation.state) {
    case platform::TaskState::Canceled: Log::Info("{} Canceled", label); return FirebaseStatus::Canceled;
    case platform::TaskState::Faulted:
      Log::Info("{} Encounted an error", label);
      firebase_support::LogTaskErrors(operation);
      return FirebaseStatus::Faulted;
    case platform::TaskState::Running: return FirebaseStatus::Initialing;
    case platform::TaskState::Completed: break;
  }
  Log::Info("{} Completed", label);
  return FirebaseStatus::Completed;
}

bool FirebaseManager::IsConnected() { return platform::Get().Phone().IsConnected(); }

void FirebaseManager::LogStatus() {
  // May be empty before the data is there; the log then shows "null".
  const auto config = data::DataManager::GameConfig();
  Log::Info(
      "------------------\nFirebase Status: {}\nAnalytic Status: {}\nRemote Status: {}\nMessage Status: "
      "{}\n{}",
      Status(), *AnalyticStatus, *RemoteStatus, *MessageStatus, config ? ToJson(*config).Dump() : "null");
}

}  // namespace ks::services
