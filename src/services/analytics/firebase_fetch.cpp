// The remote-values side of FirebaseManager.

#include "platform/services.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_support.h"
#include "services/debug/debug_mode.h"

namespace ks::services {
namespace {

using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::TaskResult;
using platform::TaskState;
using StatusCallback = FirebaseManager::StatusCallback;

constexpr std::string_view TAG = FirebaseManager::TAG;

// Asked anew on each use, so no reference to the service is held across a frame or a callback.
platform::RemoteValues& Service() { return platform::Get().RemoteValues(); }

// RemoteStatus also serves as the mark of an open fetch: DoFetchRemoteData() sets it to Fetching
// and Conclude() closes it. The late callbacks and the wait all go by it.
bool IsFetching() { return *FirebaseManager::RemoteStatus == FirebaseStatus::Fetching; }

void SendStep(FirebaseStatus step) { FirebaseManager::LogEvent("DoFetchRemoteData_" + ToText(step)); }

/// The first outcome of a fetch stands; a later one only repeats its event.
void Conclude(FirebaseStatus outcome, const StatusCallback& status) {
  if (IsFetching()) {
    // Stored before the callback runs, so the callback already sees the final status, and a nested
    // Conclude() cannot call it again.
    FirebaseManager::RemoteStatus = outcome;
    status(outcome);
  }
  // Sends the stored status, not `outcome`: if activation succeeds after the time limit, the event
  // is DoFetchRemoteData_TimeOut once more.
  SendStep(*FirebaseManager::RemoteStatus);
}

// Expects a fetch that did not succeed; OnFetched() handles Success before it gets here. It logs
// the cause and returns the status to report.
FirebaseStatus ExplainFailure(const platform::FetchInfo& info) {
  // `why` goes before the detail, if there is one.
  const auto fail = [](FirebaseStatus outcome, std::string_view why, std::string_view detail = {}) {
    Log::Error("{}{}{}", TAG, why, detail);
    return outcome;
  };
  if (info.status == LastFetchStatus::Pending)
    return fail(FirebaseStatus::Pending, "DoFetchRemoteData Latest Fetch call still pending.");
  // With Pending and Success out of the way, this is NeverFetched.
  if (info.status != LastFetchStatus::Failure)
    return fail(FirebaseStatus::UnAvailable, "DoFetchRemoteData Unkown ", ToText(info.status));
  if (info.failureReason == FetchFailureReason::Throttled) {
    // A throttled fetch reports the same TimeOut as an expired wait; only the log tells them
    // apart.
    return fail(FirebaseStatus::TimeOut, "DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until ",
                info.throttleEndTime);
  }
  if (info.failureReason == FetchFailureReason::Error) {
    return fail(FirebaseStatus::UnkownError,
                "DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason");
  }
  return fail(FirebaseStatus::UnAvailable,
              "DoFetchRemoteData LastFetchStatus.Failure: ", ToText(info.failureReason));
}

// Call it after activation: before that, the service still answers with the old values.
void LogActiveValues() {
  Log::Info("{}DoFetchRemoteData Remote data loaded and ready (last fetch time {}).", TAG,
            Service().LastFetch().fetchTime);
  std::string listing;
  for (const std::string& key : Service().Keys()) {
    // Guarded key by key, so one unreadable value shows its error in brackets and the listing goes
    // on.
    try {
      listing += fmt::format("\n{}: {}", key, Service().Text(key));
    } catch (const platform::ServiceError& error) {
      listing += fmt::format("\n{}: ({})", key, error.what());
    }
  }
  Log::Info("{}DoFetchRemoteData{}", TAG, listing);
}

void OnActivated(const TaskResult& activation, const StatusCallback& callback) {
  // Any state but Completed is reported as Faulted, Canceled included. LogTaskCompletion() is used
  // here for its log lines only, and its return value is dropped.
  if (activation.state != TaskState::Completed) {
    FirebaseManager::LogTaskCompletion(activation, fmt::format("{}DoFetchRemoteData Activate", TAG));
    return callback(FirebaseStatus::Faulted);
  }
  LogActiveValues();
  callback(FirebaseStatus::Success);
}

void OnFetched(const TaskResult& fetch, const StatusCallback& callback) {
  // Only a task still running is refused by its state. A faulted or canceled one goes on to
  // LastFetch(), which can name the reason, such as Throttled.
  if (fetch.state == TaskState::Running) {
    firebase_support::LogTaskErrors(fetch);
    Log::Error("{}DoFetchRemoteData Fetch {} {}", TAG, fetch.state,
               fetch.errors.empty() ? "" : fetch.errors[0].message);
    return callback(FirebaseStatus::Faulted);
  }
  const platform::FetchInfo info = Service().LastFetch();
  if (info.status != LastFetchStatus::Success) return callback(ExplainFailure(info));
  Log::Info("{}DoFetchRemoteData Fetch completed successfully!", TAG);
  // The time limit may have passed meanwhile. The caller has then heard TimeOut, so the fetched
  // values stay staged and `callback` is not called. The same happens when FetchAsync() is used
  // while RemoteStatus is not Fetching.
  if (IsFetching())
    Service().Activate([callback](const TaskResult& activation) { OnActivated(activation, callback); });
}

template <class Step>
void GuardFetchStep(const StatusCallback& callback, Step step) {
  // `step` may have called `callback` before it threw, so `callback` must bear a second call. The
  // one from DoFetchRemoteData() does, since Conclude() passes on only the first outcome.
  try {
    step();
  } catch (const std::exception& exception) {
    // The kind of exception changes only the log text; the outcome is the same.
    const bool isOfService = dynamic_cast<const platform::ServiceError*>(&exception) != nullptr;
    Log::Error("{}{}{}", TAG,
               isOfService ? "DoFetchRemoteData FirebaseException: " : "DoFetchRemoteData Exception: ",
               exception.what());
    callback(FirebaseStatus::UnkownError);
  }
}

/// A wrong value is the server's mistake, not an exception of ours, so it is logged without being counted as
/// one.
template <class T, class Reader>
T Read(const std::string& key, T fallback, Reader read) {
  const std::string place = fmt::format("-------> {}Remote: ", TAG);
  try {
    // Asked first so that an unknown key gives a warning, while a value that cannot be read gives
    // an error. Both end in the fallback.
    if (Service().HasKey(key)) return read();
    Log::Warning("{}{} NOT FOUND", place, key);
  } catch (const std::exception& exception) {
    // Only flag and float failures carry the prefix; the other types log the key first.
    constexpr bool kNamesPlace = std::is_same_v<T, bool> || std::is_same_v<T, float>;
    Log::Error("{}{} Exception: {}", kNamesPlace ? place : "", key, exception.what());
  }
  return fallback;
}

}  // namespace

Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
  Log::Info("{}DoFetchRemoteData", TAG);
  if (!status) status = [](FirebaseStatus) {};
  // Completed is what HandOverDefaults() stores once the service has taken the defaults. A
  // start-up with no defaults therefore does not get past here, nor does a second fetch, which
  // finds the first one's outcome instead.
  if (!instance || *RemoteStatus != FirebaseStatus::Completed) {
    Log::Error("{}NULL", TAG);
    status(FirebaseStatus::Faulted);
    co_return;
  }

  SendStep(FirebaseStatus::Checking);
  // Must come before any Conclude(), which passes an outcome on only while the status is Fetching.
  RemoteStatus = FirebaseStatus::Fetching;
  if (!IsConnected()) {
    Log::Error("{}DoFetchRemoteData NoInternet", TAG);
    Conclude(FirebaseStatus::NoInternet, status);
    co_return;
  }

  SendStep(FirebaseStatus::Fetching);
  // `status` is captured by value because the answer may come after this routine has ended.
  FetchAsync([status](FirebaseStatus outcome) { Conclude(outcome, status); }, cacheExpirationHours);
  float elapsed = 0.f;
  co_await firebase_support::WaitWhile(&IsFetching, timeOut, elapsed);
  // Conclude() has already told the caller.
  if (!IsFetching()) co_return;
  Log::Error("{}DoFetchRemoteData TimeOut {}", TAG, FormatNumber(elapsed, "0.0"));
  Conclude(FirebaseStatus::TimeOut, status);
}

void FirebaseManager::FetchAsync(StatusCallback callback, int cacheExpirationHours) {
  // Debug mode asks for an age of 0 hours, so that changed server values show at once.
  const std::chrono::hours cacheExpiration(DebugMode::IsOn() ? 0 : cacheExpirationHours);
  GuardFetchStep(callback, [&] {
    // The answer comes after the outer guard has returned, so the callback needs a guard of its
    // own.
    Service().Fetch(cacheExpiration, [callback](const TaskResult& fetch) {
      GuardFetchStep(callback, [&] { OnFetched(fetch, callback); });
    });
  });
}

std::string FirebaseManager::RemoteGetValueString(const std::string& key, std::string defaultValue) {
  return Read(key, std::move(defaultValue), [&] { return Service().Text(key); });
}

int FirebaseManager::RemoteGetValueInt(const std::string& key, int defaultValue) {
  return Read(key, defaultValue, [&] { return static_cast<int>(Service().Integer(key)); });
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& key, bool defaultValue) {
  return Read(key, defaultValue, [&] { return Service().Flag(key); });
}

float FirebaseManager::RemoteGetValueFloat(const std::string& key, float defaultValue) {
  return Read(key, defaultValue, [&] {
    // The text is parsed first; the service's own number form is only the second choice.
    if (const std::optional<float> parsed = ParseFloat(Service().Text(key))) return *parsed;
    const double number = Service().Number(key);
    // Checked before the cast, since converting a double outside float's range is undefined. 1e39
    // exceeds the limit of about 3.4e38, so it throws, and Read() turns that into the default.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max()))
      throw std::range_error("the number is too large");
    return static_cast<float>(number);
  });
}

std::optional<std::vector<uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& key) {
  // An unknown key gives nullopt, while a key with empty text gives an empty array.
  return Read(key, std::optional<std::vector<uint8_t>>(), [&] {
    const std::string text = Service().Text(key);
    return std::vector<uint8_t>(text.begin(), text.end());
  });
}

}  // namespace ks::services
