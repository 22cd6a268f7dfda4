/*
 * Stands in for a remote configuration service, answering through Pump rather than inside the
 * call. Fetch waits out its delay and hands over to SetOut, which takes values from the settings,
 * the cache file or the server. Stage puts them in fetched_, and Activate later copies them to
 * active_, where the getters look before defaults_, so fetched values stay unseen until they are
 * activated. The failure chosen in the settings can make a step fail or stay silent.
 */
#include "platform/local/local_remote_values.h"

#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/storage/storage.h"
#include "platform/local/pump.h"

namespace ks::platform {
namespace {

using Failure = RemoteSettings::Failure;

constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr double kThrottleSeconds = 3600;

TaskResult Faulted(std::string problem) { return {TaskState::Faulted, {{std::move(problem), 1}}}; }

template <class T>
T Require(std::optional<T> value, const Json& json, std::string_view wanted) {
  if (!value) throw ServiceError(fmt::format("{} is not {}", json.Dump(), wanted));
  return *value;
}

/// Servers often send every value as text, so every form is read from the text.
std::string PlainText(const Json& json) {
  // Dump would put quotes around a text, and "42" with its quotes would not parse as a number.
  return json.GetKind() == Json::Kind::Text ? json.AsText() : json.Dump();
}

}  // namespace

void LocalRemoteValues::SetDefaults(RemoteDefaults defaults, TaskCallback onDone) {
  // Drops onDone without a call, so a caller that waits for it waits for good.
  if (settings_.remote.failure == Failure::DefaultsNeverAnswer) return;
  Pump::After(this, 0.f, [this, defaults = std::move(defaults), onDone = std::move(onDone)] {
    if (settings_.remote.failure == Failure::DefaultsFail)
      return onDone(Faulted("the defaults were not stored"));
    defaults_ = Json::Object();
    // The kind of each default is kept, since Text later decides by it whether a value must be
    // real text.
    for (const auto& [key, value] : defaults)
      defaults_.Set(key, std::visit([](const auto& plain) { return Json(plain); }, value));
    onDone({});
  });
}

void LocalRemoteValues::Fetch(std::chrono::hours cacheExpiration, TaskCallback onDone) {
  lastFetch_.status = LastFetchStatus::Pending;
  Pump::After(this, settings_.remote.delay,
              [this, cacheExpiration, onDone = std::move(onDone)] { SetOut(cacheExpiration, onDone); });
}

void LocalRemoteValues::SetOut(std::chrono::hours cacheExpiration, const TaskCallback& onDone) {
  const RemoteSettings& remote = settings_.remote;
  switch (remote.failure) {
    case Failure::NeverAnswers: return;
    // Answers as a success does while the status stays Pending and fetched_ is unchanged, so the
    // task's result alone does not prove that values came.
    case Failure::Pending: return onDone({});
    case Failure::Error: return FailFetch(FetchFailureReason::Error, "the server reported an error", onDone);
    // Goes through Receive like a real reply, so it is the parse there that fails the fetch.
    case Failure::Malformed: return Receive(std::string(R"({"cut short)"), onDone);
    case Failure::Throttled:
      // Must be set before FailFetch, which calls onDone. A throttle at 14:05:00 ends at 15:05:00.
      lastFetch_.throttleEndTime = Time::Now().AddSeconds(kThrottleSeconds).Format(kTimePattern);
      return FailFetch(FetchFailureReason::Throttled, "too many fetches", onDone);
    default: break;
  }

  if (remote.url.empty()) {
    // Values from the settings bypass the cache file and the expiry.
    Stage(remote.values, Time::Now());
    onDone({});
  } else if (StageFromCache(cacheExpiration)) {
    onDone({});
  } else {
    AwaitReply(std::make_shared<HttpRequest>(HttpRequest::Get(remote.url, {.timeOut = remote.timeOut})),
               onDone);
  }
}

// Polls once a frame by queueing itself again. The shared pointer in the queued callback keeps the
// request alive between frames, and Pump drops the callback if this object ends first.
void LocalRemoteValues::AwaitReply(std::shared_ptr<HttpRequest> request, const TaskCallback& onDone) {
  // On a fixed clock frames take no real time, and the caller's time-out would pass before any server could
  // answer.
  if (Engine::Settings().launchTime && !request->IsDone())
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::PlatformDelta()));
  if (request->IsDone()) return Receive(request->Reply(), onDone);
  Pump::After(this, 0.f, [this, request, onDone] { AwaitReply(request, onDone); });
}

// Every check fails the fetch before Stage is reached, so a bad reply leaves fetched_ and the
// cache file as they were.
void LocalRemoteValues::Receive(const Result<std::string>& reply, const TaskCallback& onDone) {
  if (!reply) return FailFetch(FetchFailureReason::Error, reply.Message(), onDone);
  const Result<Json> values = Json::Parse(*reply, "the server's reply");
  if (!values) return FailFetch(FetchFailureReason::Error, values.Message(), onDone);
  if (values->GetKind() != Json::Kind::Object)
    return FailFetch(FetchFailureReason::Error, "the server's reply is not an object", onDone);
  Stage(*values, Time::Now());
  SaveCache();
  onDone({});
}

bool LocalRemoteValues::StageFromCache(std::chrono::hours cacheExpiration) {
  try {
    const std::string text = Storage::Files().Read(Storage::PathOf(kCacheFileName));
    const Result<bool> staged = Json::Read(text, kCacheFileName, [&](const Json& cache) {
      const DateTime fetchTime{cache["fetched"].AsInt64()};
      // A fetch time in the future, as after the clock was set back, would keep the cache fresh
      // for too long, and another URL may hold other values.
      if (fetchTime.ticks < 0 || fetchTime > Time::Now() || cache["url"].AsText() != settings_.remote.url)
        return false;
      // With an expiry of 12 hours, a cache 11 hours old is used and one of exactly 12 hours is
      // not. An expiry of 0 turns every cache away.
      if (std::chrono::duration<double>(Time::Now().SecondsSince(fetchTime)) >= cacheExpiration) return false;
      if (cache["values"].GetKind() != Json::Kind::Object) return false;
      // Passes on the original time, so LastFetch tells when the server answered. The file is not
      // rewritten, so using it does not extend its life.
      Stage(cache["values"], fetchTime);
      return true;
    });
    return staged && *staged;
  } catch (const FileError&) {
    return false;  // Without a cache we simply ask the server.
  }
}

void LocalRemoteValues::SaveCache() const {
  Json cache = Json::Object();
  cache.Set("url", settings_.remote.url);
  cache.Set("fetched", Time::Now().ticks);
  cache.Set("values", fetched_);
  try {
    Storage::Files().Replace(Storage::PathOf(kCacheFileName), cache.Dump());
  } catch (const FileError& error) {
    Log::Warning("Remote values are not being cached: {}", error.what());
  }
}

void LocalRemoteValues::Stage(Json values, DateTime fetchTime) {
  fetched_ = std::move(values);
  // Replacing the whole struct also clears the failure reason and throttle end left by an earlier
  // fetch.
  lastFetch_ = {.status = LastFetchStatus::Success, .fetchTime = fetchTime.Format(kTimePattern)};
}

void LocalRemoteValues::FailFetch(FetchFailureReason reason, std::string problem,
                                  const TaskCallback& onDone) {
  Log::Warning("Remote values were not fetched: {}", problem);
  // The other members are left alone, so the time of the last success and a throttle end just set
  // by SetOut survive.
  lastFetch_.status = LastFetchStatus::Failure;
  lastFetch_.failureReason = reason;
  onDone(Faulted(std::move(problem)));
}

void LocalRemoteValues::Activate(TaskCallback onDone) {
  Pump::After(this, 0.f, [this, onDone = std::move(onDone)] {
    if (settings_.remote.failure == Failure::ActivationFails)
      return onDone(Faulted("the values were not activated"));
    if (settings_.remote.failure == Failure::ActivationCanceled) return onDone({TaskState::Canceled});
    // Replaces the whole set, so a key that the latest fetch lacks falls back to its default.
    // Without any fetch this activates an empty object and still succeeds.
    active_ = fetched_;
    onDone({});
  });
}

std::vector<std::string> LocalRemoteValues::Keys() const {
  // Merges keys found in both and sorts them: defaults b, a and active a, c give a, b, c.
  std::set<std::string> keys;
  for (const Json* values : {&defaults_, &active_}) {
    for (const Json& member : values->Members()) keys.insert(member.Key());
  }
  return {keys.begin(), keys.end()};
}

const Json& LocalRemoteValues::ValueOf(const std::string& key) const {
  const Json* value = active_.Has(key) ? active_.Find(key) : defaults_.Find(key);
  if (!value) throw ServiceError("no value has the key " + key);
  return *value;
}

std::string LocalRemoteValues::Text(const std::string& key) const {
  const Json& value = ValueOf(key);
  // Anything has a text form, but where the game expects real text a number or a list is the server's
  // mistake.
  const Json* fallback = defaults_.Find(key);
  // With a default of "hello", a fetched 5 throws. With a default of 3, or none, it reads as "5".
  if (fallback && fallback->GetKind() == Json::Kind::Text && value.GetKind() != Json::Kind::Text)
    throw ServiceError(value.Dump() + " is not text");
  return PlainText(value);
}

std::int64_t LocalRemoteValues::Integer(const std::string& key) const {
  const Json& value = ValueOf(key);
  return Require(ParseInt64(PlainText(value)), value, "a whole number");
}

double LocalRemoteValues::Number(const std::string& key) const {
  const Json& value = ValueOf(key);
  return Require(ParseDouble(PlainText(value)), value, "a number");
}

bool LocalRemoteValues::Flag(const std::string& key) const {
  const Json& value = ValueOf(key);
  const std::string text = ToLower(PlainText(value));
  // Text such as "TRUE" passes, as does a JSON true, while 1 or "yes" throws instead of counting
  // as false.
  const bool isFlag = text == "true" || text == "false";
  return Require(isFlag ? std::optional(text == "true") : std::nullopt, value, "true or false");
}

}  // namespace ks::platform
