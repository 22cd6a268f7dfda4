/*
 * Splits the text of an enumeration's declaration into names and values, then searches them in
 * order for lookups either way. Entries hold views into that text, so it must outlive the table.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/text.h"

namespace ks::inline engine {

EnumTable::EnumTable(std::string_view declaration) {
  while (!Trim(declaration).empty()) {
    const std::string_view item = declaration.substr(0, declaration.find(','));
    // The last item has no comma after it, so the length is capped at what remains.
    declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

    // Without a given value, counts on from the previous entry: "A, B = 5, C" yields 0, 5, 6.
    std::optional<int> value = entries_.empty() ? 0 : entries_.back().value + 1;
    const size_t equals = item.find('=');
    if (equals != item.npos) {
      const std::string_view given = Trim(item.substr(equals + 1));
      // Only names already in entries_ resolve, hence "an earlier name".
      value = ValueOf(given) ? ValueOf(given) : ParseInt(given);
    }
    KS_ASSERT(value);
    entries_.push_back({Trim(item.substr(0, equals)), *value});
  }
}

std::string EnumTable::NameOf(int value) const {
  const auto found = std::ranges::find(entries_, value, &Entry::value);
  return found == entries_.end() ? ToText(value) : std::string(found->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace ks::inline engine
