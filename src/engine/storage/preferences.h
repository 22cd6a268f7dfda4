#pragma once

#include <string>
#include <string_view>

namespace ks::inline engine {

/// Small settings that outlast a launch. A key holds one value of one type: read as another type, it
/// gives the fallback. Nothing here throws; a damaged file is logged, set aside and taken as empty, and a
/// value of the wrong type in a sound one is left out alone, with a warning that names it, and is gone from
/// the file at the next save.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  /// A value that is not finite deletes the key.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Costs nothing unless a value changed. The engine also saves when it pauses and when it quits.
  /// A failure is logged, and the next call tries again.
  static void Save();
};

}  // namespace ks::inline engine
