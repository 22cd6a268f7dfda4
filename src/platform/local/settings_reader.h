#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json.h"

namespace ks::platform {

/// Fills a struct of settings from a JSON object in which every member is optional. Give a struct a
/// `void Describe(SettingsReader&, Settings&)` that lists its fields, and it can be a field itself.
class SettingsReader {
 public:
  /// Throws a JsonError for a wrong type, a negative amount, or a member that no field asked for.
  template <class Settings>
  static void Read(const Json& json, Settings& settings) {
    SettingsReader reader(json);
    Describe(reader, settings);
    for (const Json& member : json.Members()) {
      if (std::ranges::count(reader.known_, member.Key()) == 0) member.Fail("unknown setting");
    }
  }

  template <class T>
  SettingsReader& Field(std::string_view key, T& value) {
    known_.push_back(key);
    if (const Json* member = json_.Find(key)) Assign(*member, value);
    return *this;
  }

 private:
  explicit SettingsReader(const Json& json) : json_(json) {}

  template <class T>
  static T NotNegative(const Json& json, T amount) {
    if (amount < 0) json.Fail("must not be negative");
    return amount;
  }
  static void Assign(const Json& json, int& value) { value = NotNegative(json, json.AsInt()); }
  static void Assign(const Json& json, float& value) { value = NotNegative(json, json.AsFloat()); }
  static void Assign(const Json& json, bool& value) { value = json.AsBool(); }
  static void Assign(const Json& json, std::string& value) { value = json.AsText(); }
  static void Assign(const Json& json, Json& value) { value = json; }
  template <class Key, class T>
  static void Assign(const Json& json, std::map<Key, T>& values) {
    for (const Json& member : json.Members()) {
      if constexpr (NamedEnum<Key>) {
        const std::optional<Key> key = ParseEnum<Key>(member.Key());
        if (!key) member.Fail("unknown setting");
        Assign(member, values[*key]);
      } else {
        Assign(member, values[Key(member.Key())]);
      }
    }
  }
  template <class T>
  static void Assign(const Json& json, T& value) {
    if constexpr (NamedEnum<T>) {
      value = json.AsEnum<T>();
    } else {
      Read(json, value);
    }
  }

  const Json& json_;
  std::vector<std::string_view> known_;
};

}  // namespace ks::platform
