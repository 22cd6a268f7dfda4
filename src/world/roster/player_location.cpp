// Finding the device's country: one service tells its address, and another where that lies.
#include "engine/net/http_request.h"
#include "engine/net/ip_address.h"
#include "world/roster/fake_player_data_manager.h"
#include "world/roster/geo_data.h"

namespace ks::world {
namespace {

// The record changes only when the reply names a country; otherwise it keeps just what it held
// before.
void TakeCountry(const std::string& reply, data::FakePlayerData& record) {
  Log::Info("GeoData:{}", reply);
  const Result<GeoData> geo = Json::Read(reply, "GeoData", GeoData::FromJson);
  if (!geo) {
    Log::Error("{}", geo.Message());
  } else if (geo->country.empty()) {
    // Success is judged by the country and not by `status`, so a reply that parses but lacks a
    // country ends here.
    Log::Error("Unsuccessful GeoData request: {}", reply);
  } else {
    Log::Info("User's Country: \"{}\"; CountryCode: \"{}\"", geo->country, geo->countryCode);
    record.country = ToLower(geo->country);
    record.countryCode = ToLower(geo->countryCode);
  }
}

}  // namespace

GeoData GeoData::FromJson(const Json& reply) {
  // A null reply becomes an empty GeoData, which TakeCountry then reports as unsuccessful.
  if (reply.IsNull()) return {};
  const auto text = [&](std::string_view key) { return reply.Get(key, ""); };
  const auto number = [&](std::string_view key) { return reply.Has(key) ? reply[key].AsDouble() : 0.0; };
  // The values are matched to the fields by position, so this list must follow the order of the
  // declarations in GeoData.
  return {text("status"), text("country"), text("countryCode"), text("region"), text("regionName"),
          text("city"),   text("zip"),     number("lat"),       number("lon"),  text("timezone"),
          text("isp"),    text("org"),     text("query")};
}

// `onDone` is taken by value, so it lives in the coroutine across both waits even if the caller's
// own copy is gone.
Routine FakePlayerDataManager::DOGetPlayerLocation(std::function<void(const data::FakePlayerData&)> onDone,
                                                   int timeOut) {
  data::FakePlayerData record;
  Log::Info("Start get ip: {}", Require().ipServiceUrl);
  const HttpLimits limits{.timeOut = static_cast<float>(timeOut)};
  const HttpRequest ipRequest = HttpRequest::Get(Require().ipServiceUrl, limits);
  co_await ipRequest.Finished();
  const Result<std::string>& address = ipRequest.Reply();
  if (address && address->empty()) co_return;
  // The reply becomes part of the next request's path, so nothing but an address will do.
  if (!address || !IsIpAddress(Trim(*address))) {
    Log::Error("ipToGeoLocation: Error: {}", address ? "the reply is not an IP address" : address.Message());
    // The caller still gets an answer after a failure: a record with every field left at its
    // default.
    if (onDone) onDone(record);
    co_return;
  }

  record.ipAddress = Trim(*address);
  const std::string url = fmt::format("{}/json/{}", Require().geoServiceUrl, record.ipAddress);
  Log::Info("Start get data: {}", url);
  const HttpRequest geoRequest = HttpRequest::Get(url);
  co_await geoRequest.Finished();
  if (geoRequest.Reply()) {
    TakeCountry(*geoRequest.Reply(), record);
  } else {
    // Not fatal: the address is already in the record, so `onDone` below receives it without a
    // country.
    Log::Error(": Error: {}", geoRequest.Reply().Message());
  }
  if (onDone) onDone(record);
}

}  // namespace ks::world
