/*
 * Turns a display name into an id: "Big Red-Bike" becomes "big_red_bike".
 */
#include "foundation/helpers/string_extend.h"

#include <algorithm>

#include "engine/core/text.h"

namespace ks::foundation {

std::string StringExtend::RegexToId(std::string_view value) {
  std::string id = ToLower(value);
  std::ranges::replace_if(id, [](char letter) { return letter == ' ' || letter == '-'; }, '_');
  // Replaced as text, since this letter takes more than one byte in UTF-8.
  return ReplaceAll(id, "ı", "i");
}

}  // namespace ks::foundation
