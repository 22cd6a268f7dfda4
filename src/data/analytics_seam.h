#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/signal.h"

namespace ks::data {

struct LevelEvent {
  enum class Kind { Start, End, Up };

  Kind kind = Kind::Start;
  int levelNumber = 0;
  std::string levelNameOrId;
  std::string characterNameOrId;
  std::string gameMode;
  int userLevel = 0;
};

/// What the game data tells analytics. The bridge subscribes when it wakes; until then a report is dropped
/// with a warning.
class AnalyticsSeam {
 public:
  static inline Global<Signal<const std::string& /*title*/, const std::string& /*text*/>> onUserProperty;
  static inline Global<Signal<const LevelEvent&>> onLevelEvent;

  /// Lower-cases the title. A failure is logged and goes no further.
  static void SetUserProperty(std::string_view title, const std::string& text);
  static void LogLevel(const LevelEvent& event);
};

}  // namespace ks::data
