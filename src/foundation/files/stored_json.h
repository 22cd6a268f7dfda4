#pragma once

#include "engine/core/json.h"
#include "foundation/files/stored_codec.h"

namespace ks::foundation {

template <class T>
Json ToJson(const T& value);

template <class T>
void AddStoredFields(const T& record, Json& json) {
  if constexpr (HasStoredBase<T>) AddStoredFields<typename Stored<T>::Base>(record, json);
  const auto add = [&json](const char* name, const auto& field, auto&&...) { json.Set(name, ToJson(field)); };
  Stored<T>::Fields(record, add);
}

/// A record of plain fields and such records, with the members that a file would hold of it.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_constructible_v<Json, const T&>) {
    return value;
  } else {
    Json json = Json::Object();
    AddStoredFields(value, json);
    return json;
  }
}

}  // namespace ks::foundation
