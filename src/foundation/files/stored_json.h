#pragma once

#include "engine/core/json.h"
#include "foundation/files/stored_codec.h"

namespace ks::foundation {

template <class T>
Json ToJson(const T& value);

struct JsonFieldWriter {
  Json& json;

  void operator()(const char* name, const auto& field, auto...) const { json.Set(name, ToJson(field)); }
  void Text(const char* name, const std::string& text, auto...) const { json.Set(name, text); }
};

template <class T>
void AddStoredFields(const T& record, Json& json) {
  if constexpr (HasStoredBase<T>) AddStoredFields<typename Stored<T>::Base>(record, json);
  JsonFieldWriter writer{json};
  Stored<T>::Fields(record, writer);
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
