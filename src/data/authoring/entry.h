#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "foundation/files/stored_codec.h"

namespace ks::data {

/// One object of an authored file, read member by member. Every member is optional, and one that nobody
/// asks for is an error, so that a misspelling is noticed.
class Entry {
 public:
  /// Runs `read(entry)`. Whatever is wrong, the error names the entry's id, if it has one.
  template <class Reader>
  static void Read(const Json& json, Reader read) {
    try {
      Entry entry(json);
      read(entry);
      entry.RejectUnread();
    } catch (const JsonError& error) {
      ThrowWithId(json, error);
    }
  }

  /// The fields that a class saves, under their names without the leading underscore.
  template <class T>
  void StoredFields(T& record) {
    foundation::Stored<T>::Fields(record, *this);
    if constexpr (foundation::HasStoredBase<T>) StoredFields<typename foundation::Stored<T>::Base>(record);
  }

  template <class T>
  void operator()(std::string_view name, T& value, nrbf::Access = foundation::kPublic) {
    if (const Json* member = Take(name.starts_with('_') ? name.substr(1) : name)) Convert(*member, value);
  }
  void Text(std::string_view name, std::string& text, nrbf::Access = foundation::kPublic) {
    (*this)(name, text);
  }

  /// Appends to `list`, calling `read(entry, element)` for each element of the array `name`.
  template <class T, class Reader>
  void Each(std::string_view name, std::vector<T>& list, Reader read) {
    const Json* array = Take(name);
    if (!array) return;
    for (const Json& element : array->Items())
      Read(element, [&](Entry& entry) { read(entry, list.emplace_back()); });
  }

  /// Null when the entry has no such member.
  const Json* Take(std::string_view name);
  void Check(bool condition, std::string_view problem) const {
    if (!condition) json_.Fail(problem);
  }

 private:
  explicit Entry(const Json& json) : json_(json) {}
  void RejectUnread() const;
  [[noreturn]] static void ThrowWithId(const Json& json, const JsonError& error);

  static void Convert(const Json& json, bool& value) { value = json.AsBool(); }
  static void Convert(const Json& json, int& value) { value = json.AsInt(); }
  static void Convert(const Json& json, int64_t& value) { value = json.AsInt64(); }
  static void Convert(const Json& json, float& value) { value = json.AsFloat(); }
  static void Convert(const Json& json, std::string& value) { value = json.AsText(); }
  static void Convert(const Json& json, Rgba& value) { value = json.AsColor(); }
  template <class T>
  static void Convert(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = json.AsEnum<T>();
    } else {
      Read(json, [&value](Entry& entry) { entry.StoredFields(value); });
    }
  }
  template <class T>
  static void Convert(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& element : json.Items()) Convert(element, values.emplace_back());
  }

  const Json& json_;
  std::vector<const Json*> taken_;
};

}  // namespace ks::data
