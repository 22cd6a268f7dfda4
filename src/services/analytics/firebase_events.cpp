// The sending side of FirebaseManager.
#include "data/hub/data_manager.h"
#include "foundation/helpers/string_extend.h"
#include "platform/attribution.h"
#include "platform/phone.h"
#include "platform/services.h"
#include "services/analytics/firebase_manager.h"
#include "services/debug/debug_mode.h"

namespace ks::services {
namespace {

constexpr std::string_view TAG = FirebaseManager::TAG;
// Applied by LogEvent() only; the level and currency events below send fixed names.
constexpr int kLongestEventName = 32;

std::string Id(std::string_view name) { return foundation::StringExtend::RegexToId(name); }

// Initialized is set by EnableAnalytics() once the service call has returned, so events wait for
// that and not just for the dependency check.
bool IsReady() {
  return FirebaseManager::instance && *FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized;
}

// Tells the two causes apart: without an instance it logs NULL and drops the suffix, otherwise it
// shows the status. LogEvent("jump") before start-up gives "Firebase AnalyticStatus: Initialing
// jump".
void WarnNotSent(std::string_view suffix = {}) {
  if (!FirebaseManager::instance) return Log::Warning("{}NULL", TAG);
  Log::Warning("{}AnalyticStatus: {}{}", TAG, *FirebaseManager::AnalyticStatus, suffix);
}

// The last gate for events: LogEvent(), the level events and the currency events all pass through
// here.
void Send(std::string_view name, const platform::AnalyticsParameters& parameters) {
  if (!IsReady()) return WarnNotSent();
  Guarded(TAG, [&] { platform::Get().Analytics().LogEvent(name, parameters); });
}

// Optional parameters are left out rather than sent empty. LogLevelStart(3, "Cave") relies on the
// defaults 0 and {}, so it sends only `level` and `level_name`.
void SendLevelEvent(std::string_view name, int levelNumber, std::string_view levelName,
                    std::string_view character, std::string_view gameMode, int userLevel) {
  platform::AnalyticsParameters parameters{{"level", levelNumber}, {"level_name", Id(levelName)}};
  if (userLevel > 0) parameters.push_back({"user_level", userLevel});
  if (!character.empty()) parameters.push_back({"character", Id(character)});
  if (!gameMode.empty()) parameters.push_back({"game_mode", Id(gameMode)});
  Send(name, parameters);
}

// Sends all five parameters, even for an empty item or level 0. The direction is in the event
// name, not in the sign of `amount`, which goes out as given.
void SendCurrencyEvent(std::string_view name, int amount, std::string_view currencyName,
                       foundation::CurrencyType currencyType, std::string_view item, int levelNumber) {
  Send(name, {{"value", amount},
              {"virtual_currency_name", Id(currencyName)},
              {"currency_type", Id(ToText(currencyType))},
              {"item_name", Id(item)},
              {"level", levelNumber}});
}

}  // namespace

void FirebaseManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
  // Send() checks this again; the check here lets the warning carry the event's name.
  if (!IsReady()) return WarnNotSent(fmt::format(" {}", eventName));
  if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
  // The name is put into id form before the cut, so the limit holds for what is really sent: an id
  // of 40 characters loses its last 8. Text values are treated the other way round, cut first.
  if (!DebugMode::IsOn()) Send(FirstCharacters(Id(eventName), kLongestEventName), ToWire(parameters));
}

void FirebaseManager::LogLevelStart(int levelNumber, std::string_view levelNameOrId,
                                    std::string_view characterNameOrId, std::string_view gameMode,
                                    int userLevel) {
  SendLevelEvent("level_start", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogLevelEnd(int levelNumber, std::string_view levelNameOrId,
                                  std::string_view characterNameOrId, std::string_view gameMode,
                                  int userLevel) {
  SendLevelEvent("level_end", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogLevelUp(int levelNumber, std::string_view levelNameOrId,
                                 std::string_view characterNameOrId, std::string_view gameMode,
                                 int userLevel) {
  SendLevelEvent("level_up", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogEarnVirtualCurrency(int amount, std::string_view currencyName,
                                             foundation::CurrencyType currencyType, std::string_view source,
                                             int levelNumber) {
  SendCurrencyEvent("virtual_currency_earn", amount, currencyName, currencyType, source, levelNumber);
}

void FirebaseManager::LogSpendVirtualCurrency(int amount, std::string_view currencyName,
                                              foundation::CurrencyType currencyType, std::string_view purpose,
                                              int levelNumber) {
  SendCurrencyEvent("virtual_currency_spend", amount, currencyName, currencyType, purpose, levelNumber);
}

void FirebaseManager::SetUser(std::string_view title, std::optional<std::string_view> property) {
  // An absent property is not sent and ends in the same warning, which then may well show the
  // status Initialized. An empty string counts as present and is sent.
  if (!IsReady() || !property) return WarnNotSent();
  try {
    platform::Get().Analytics().SetUserProperty(title, *property);
    // Logged after the call, so a service that throws leaves only the error line.
    Log::Info("{}SetUser: {} property: {}", TAG, title, *property);
  } catch (const std::exception& exception) {
    Log::Error("{}SetUser: {}", TAG, exception.what());
  }
}

void FirebaseManager::SetUserId() {
  if (!data::DataManager::UserData()) return;
  // Kept in local strings because SetUser() takes only views of them.
  const std::string userId = platform::Get().Phone().UniqueId();
  const std::string installId = platform::Get().Attribution().InstallId();
  SetUser("user_id", userId);
  SetUser("appsflyer_id", installId);
  // The same ids again, but as event values they are cut to 40 characters and put into id form,
  // while the user properties above go out unchanged. In debug mode only the properties are sent.
  LogEvent("set_user_property",
           {{"user_id", userId}, {"appsflyer_id", installId}, {"advertising_id", ""}, {"ironSource_id", ""}});
  Log::Info("SetUserId: user_id: {} appsflyer_id: {} advertising_id:  ironSource_id: ", userId, installId);
}

void FirebaseManager::LogATTrackingStatus() {
  // Only the usual warning can come from here, when analytics is not ready.
  if (!IsReady()) WarnNotSent();
}

void FirebaseManager::LogException(const std::exception& exception) {
  // Reports depend on the analytics status too, although they are not events.
  if (!IsReady()) return WarnNotSent();
  Guarded(TAG, [&] { platform::Get().Analytics().ReportException(exception); });
}

}  // namespace ks::services
