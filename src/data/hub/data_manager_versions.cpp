/*
 * Compares the running build with the loaded configuration: InReview by bundle number,
 * IsForceUpdate by dotted version. Without a configuration the first answers true and the second
 * false.
 */
#include <array>

#include "data/hub/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"

namespace ks::data {
namespace {

using Version = std::array<int, 4>;

constexpr size_t kShortestVersionText = 3;  // "1.0"

/// Two to four numbers with dots between them. Those left out count as 0.
std::optional<Version> ParseVersion(std::string_view text) {
  const std::vector<std::string> numbers = Split(text, '.');
  Version version{};
  bool valid = numbers.size() >= 2 && numbers.size() <= version.size();
  for (size_t i = 0; valid && i < numbers.size(); ++i) {
    // Text that is no number becomes -1 and so fails the same test as a negative one: "1.x.3"
    // stops at the second part.
    version[i] = ParseInt(numbers[i]).value_or(-1);
    valid = version[i] >= 0;
  }
  if (valid) return version;
  Log::Error("IsForceUpdate: \"{}\" is not a version", text);
  return std::nullopt;
}

}  // namespace

bool DataManager::InReview() {
  if (!GameConfig()) return true;
  const int known = GameConfig()->bundleVersion;
  // With 12 in the configuration, build 12 gives false and build 13 gives true.
  if (known >= BundleVersion()) return false;
  Log::Warning("!!! -------- GameConfig.bundleVersion: {} - {} !!!", known, BundleVersion());
  return true;
}

bool DataManager::IsForceUpdate() {
  const Ref<data::GameConfig> config = GameConfig();
  if (!config) {
    Log::Error("IsForceUpdate: the configuration is not loaded");
    return false;
  }
  // An unset version ends here without a log line only while inAppUpdate is off.
  if (!config->inAppUpdate && config->forceVersion.size() < kShortestVersionText) return false;
  const std::optional<Version> forced = ParseVersion(config->forceVersion);
  const std::optional<Version> own = ParseVersion(Engine::Settings().version);
  if (!forced || !own) return false;
  Log::Info("IsForceUpdate: {} --> {}", Engine::Settings().version, config->forceVersion);
  // Arrays compare number by number from the left, so 1.10 is above 1.9, and 1.2 equals 1.2.0.
  return *forced > *own;
}

}  // namespace ks::data
