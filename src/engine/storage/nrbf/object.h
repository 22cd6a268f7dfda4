#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/nrbf/class.h"

namespace ks::inline engine::nrbf {

struct Value;

/// The elements of a list: objects, or null.
using List = std::vector<Value>;

/// The field values of one instance of a `Class`. An object owns what it holds, so a graph is a tree.
///
/// Fields go by their plain names, inherited and private ones too. Naming a field that the class
/// lacks, or with the wrong type, is a programming error and throws `std::logic_error`.
class Object {
 public:
  explicit Object(const Class& of);

  const Class& GetClass() const { return *of_; }

  /// Takes a bool, int32, int64, float, enumeration, text, optional text, `Object`, `List` or nullptr.
  /// A field that is never set is written as zero or null.
  Object& Set(std::string_view field, Value value);

  /// Copies a number, flag, enumeration or text out. A field that the stream lacked leaves `into` as it
  /// is, so an older file keeps the newer defaults. A null text reads as empty, or as an empty optional.
  template <class T>
  void Get(std::string_view field, T& into) const;
  template <class T>
  T Get(std::string_view field) const {
    T value{};
    Get(field, value);
    return value;
  }

  /// None when the field is null or was not in the stream.
  const Object* GetObject(std::string_view field) const;
  /// None when the field is null or was not in the stream. Elements are read with `Value::AsObject`.
  const List* GetList(std::string_view field) const;

  /// In the order of the class's `Fields()`.
  std::span<const Value> Values() const;
  std::span<Value> Values();

  bool operator==(const Object& other) const;

 private:
  std::size_t IndexOf(std::string_view field) const;
  [[noreturn]] void ThrowWrongType(std::string_view field) const;
  /// None when the field is null or absent.
  template <class T>
  const T* Find(std::string_view field) const;

  const Class* of_;
  std::vector<Value> values_;
};

/// What one field or list element holds.
struct Value {
  using Absent = std::monostate;
  using Data = std::variant<Absent, std::nullptr_t, bool, std::int32_t, std::int64_t, float, std::string,
                            Object, List>;

  // NOLINTBEGIN(google-explicit-constructor): `Set("price", 5)` should read as it does.
  Value() = default;
  Value(std::nullptr_t) : data(nullptr) {}
  template <class Number>
    requires std::is_arithmetic_v<Number>
  Value(Number number) : data(number) {}
  Value(std::string text) : data(std::move(text)) {}
  Value(const char* text) : data(std::string(text)) {}
  Value(Object object) : data(std::move(object)) {}
  Value(List list) : data(std::move(list)) {}
  template <class E>
    requires std::is_enum_v<E>
  Value(E value) : data(static_cast<std::int32_t>(value)) {}
  Value(const std::optional<std::string>& text) : data(text ? Data(*text) : Data(nullptr)) {}
  // NOLINTEND(google-explicit-constructor)

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data);
  }
  /// None for a null element.
  const Object* AsObject() const { return std::get_if<Object>(&data); }
  /// Whether a field of that type may hold this value.
  bool Fits(Type type) const;

  bool operator==(const Value& other) const = default;

  Data data;
};

template <class T>
const T* Object::Find(std::string_view field) const {
  const Value& value = values_[IndexOf(field)];
  const T* found = std::get_if<T>(&value.data);
  if (!found && !value.Is<Value::Absent>() && !value.Is<std::nullptr_t>()) ThrowWrongType(field);
  return found;
}

template <class T>
void Object::Get(std::string_view field, T& into) const {
  if constexpr (std::is_enum_v<T>) {
    if (const auto* number = Find<std::int32_t>(field)) into = static_cast<T>(*number);
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (const T* number = Find<T>(field)) into = *number;
  } else if (const auto* text = Find<std::string>(field)) {
    into = *text;
  } else if (values_[IndexOf(field)].Is<std::nullptr_t>()) {
    into = T{};
  }
}

}  // namespace ks::inline engine::nrbf
