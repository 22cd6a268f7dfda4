#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace ks::foundation {

struct DateTimeConverter {
  /// Reads "yyyy-MM-dd" or "MM/dd/yyyy", optionally followed by "HH:mm" or "HH:mm:ss". Anything else gives
  /// the earliest date.
  static DateTime ToDateTime(std::string_view time);
  /// What is left until `pointTime` as "HH:mm:ss", or "mm:ss" within the hour, whole days left out.
  /// Empty once it has passed.
  static std::string ToCountDown(DateTime pointTime);
};

}  // namespace ks::foundation
