#pragma once

#include "engine/core/global.h"
#include "engine/storage/preferences.h"

namespace ks::foundation {

/// The saved flag behind services::DebugMode, kept down here so that every floor can read it.
class DebugFlag {
 public:
  static bool IsOn() {
    if (*isOn_ == kNotRead) isOn_ = Preferences::GetInt(kKey, 0);
    return *isOn_ == 1;
  }
  /// Tells nobody. Switch the mode through services::DebugMode.
  static void Store(bool isOn) {
    isOn_ = isOn ? 1 : 0;
    Preferences::SetInt(kKey, *isOn_);
    Preferences::Save();
  }

 private:
  static constexpr std::string_view kKey = "DebugModeIsOn";
  static constexpr int kNotRead = -1;

  static inline Global<int> isOn_{kNotRead};
};

}  // namespace ks::foundation
