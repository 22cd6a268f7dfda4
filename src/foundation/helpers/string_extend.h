#pragma once

#include <string>
#include <string_view>

namespace ks::foundation {

struct StringExtend {
  /// The id form of a name: lower case, with "_" for blanks and hyphens and "i" for a dotless one.
  static std::string RegexToId(std::string_view value);
};

}  // namespace ks::foundation
