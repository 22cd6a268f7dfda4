/*
 * Maps the members of a JSON settings file onto the settings structs. Each Describe lists the keys
 * of one struct, and SettingsReader calls it, recursing into nested structs, then rejects any key
 * that was not listed. A field added to a struct therefore has to be listed here before a file can
 * set it.
 */
#include "platform/local/settings.h"

#include "engine/storage/file_system.h"
#include "platform/local/settings_reader.h"

namespace ks::platform {

// SettingsReader finds these overloads by argument-dependent lookup, so they must stay in its
// namespace.
static void Describe(SettingsReader& read, Insets& s) {
  read.Field("left", s.left).Field("right", s.right).Field("top", s.top).Field("bottom", s.bottom);
}

static void Describe(SettingsReader& read, AnalyticsSettings& s) {
  read.Field("failure", s.failure).Field("delay", s.delay).Field("maxFileBytes", s.maxFileBytes);
}

static void Describe(SettingsReader& read, RemoteSettings& s) {
  read.Field("failure", s.failure).Field("delay", s.delay);
  read.Field("values", s.values).Field("url", s.url).Field("timeOut", s.timeOut);
  // A Json field takes any kind of value, so the kind is checked here. This also covers a value
  // that came from the base.
  if (s.values.GetKind() != Json::Kind::Object) s.values.Fail("expected an object of keys and values");
}

static void Describe(SettingsReader& read, AttributionSettings& s) {
  read.Field("failure", s.failure).Field("delay", s.delay).Field("link", s.link);
}

static void Describe(SettingsReader& read, UpdateSettings& s) {
  read.Field("failure", s.failure).Field("delay", s.delay).Field("availability", s.availability);
  read.Field("versionCode", s.versionCode).Field("downloadTime", s.downloadTime);
}

static void Describe(SettingsReader& read, ReviewSettings& s) {
  read.Field("failure", s.failure).Field("delay", s.delay);
}

static void Describe(SettingsReader& read, LocalAdSettings& s) {
  // Keys of formats must name an AdFormat, while units takes any key. Entries are added to those
  // already in the base or replace them one by one.
  read.Field("failure", s.failure).Field("formats", s.formats).Field("units", s.units);
  read.Field("delay", s.delay).Field("slowDelay", s.slowDelay).Field("lifetime", s.lifetime);
}

static void Describe(SettingsReader& read, ConsentSettings& s) {
  read.Field("failure", s.failure).Field("delay", s.delay).Field("required", s.required);
}

static void Describe(SettingsReader& read, LocalSettings& s) {
  read.Field("phone", s.phone).Field("safeArea", s.safeArea).Field("network", s.network);
  read.Field("systemMemoryMb", s.systemMemoryMb).Field("graphicsMemoryMb", s.graphicsMemoryMb);
  read.Field("analytics", s.analytics).Field("remote", s.remote).Field("attribution", s.attribution);
  read.Field("update", s.update).Field("review", s.review).Field("ads", s.ads).Field("consent", s.consent);
}

// Works on its own copy of the base, so an error halfway leaves the caller's settings unchanged.
// Given {"update": {"delay": 1}}, just that delay changes and downloadTime keeps the base's value.
Result<LocalSettings> ParseLocalSettings(std::string_view text, std::string_view source, LocalSettings base) {
  return Json::Read(text, source, [&base](const Json& json) {
    SettingsReader::Read(json, base);
    return base;
  });
}

Result<LocalSettings> LoadLocalSettings(const std::string& file, LocalSettings base) {
  try {
    // The file name doubles as the source, so parse errors can point to it.
    return ParseLocalSettings(ReadNamedFile(file), file, std::move(base));
  } catch (const FileError& error) {
    // An unreadable file becomes a failed Result, so callers handle it in the same way as bad
    // text.
    return Error{error.what()};
  }
}

}  // namespace ks::platform
