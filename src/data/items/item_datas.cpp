/*
 * Holds the catalogue helpers that need no item type as a template argument.
 */
#include "data/items/item_datas.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ks::data {

void LogCurrentChanged(const ItemData& item) {
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(item).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view type = demangled ? demangled.get() : typeid(item).name();
  // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  Log::Info("{} Current OnChanged {}", type.substr(type.rfind(':') + 1), item.id);
}

std::string IdFromName(std::string_view name) {
  return std::string(Trim(ReplaceAll(ReplaceAll(ToLower(name), " ", "_"), "-", "_")));
}

}  // namespace ks::data
