#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline engine {

/// The names of an enumeration, read from the text of its declaration.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value = 0;
  };

  explicit EnumTable(std::string_view declaration);

  std::span<const Entry> Entries() const { return entries_; }
  /// The first name of that value, or else the number.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string ToText(E value) {
  return EnumTableOf(value).NameOf(static_cast<int>(value));
}

/// By its exact name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries())
    values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace ks::inline engine

template <ks::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(ks::engine::ToText(value), context);
  }
};

#define KS_ENUM_WITH(linkage, Name, ...)                              \
  enum class Name : int { __VA_ARGS__ };                              \
  [[maybe_unused]] linkage const ::ks::EnumTable& EnumTableOf(Name) { \
    static const ::ks::EnumTable table(#__VA_ARGS__);                 \
    return table;                                                     \
  }                                                                   \
  static_assert(true)

/// Declares an enumeration that prints and parses by name: `KS_ENUM(Gear, Low, High, Reverse = -1);`.
/// A value is a decimal number or an earlier name.
#define KS_ENUM(Name, ...) KS_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same, inside a class.
#define KS_MEMBER_ENUM(Name, ...) KS_ENUM_WITH(friend, Name, __VA_ARGS__)
