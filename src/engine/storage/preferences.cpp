#include "engine/storage/preferences.h"

#include <cmath>
#include <map>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/system.h"
#include "engine/storage/storage.h"

namespace ks::inline engine {
namespace {

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

// JSON cannot tell 1 from 1.0 reliably, so the file has one object for each type.
constexpr std::string_view kSections[] = {"integers", "floats", "strings"};

struct ReadPreferences {
  PreferenceMap values;
  /// Some value was left out: the file no longer holds what the store does, and the next save mends it, so
  /// that the same warning does not come back at every launch.
  bool leftOut = false;
};

/// Reads each value of a section, or leaves it out with a warning that names it: one wrong value, a text
/// where a number belongs or a number too large for its type, falls back to its default alone.
template <class Read>
void ReadSection(const Json& file, std::string_view name, Read read, ReadPreferences& into) {
  const Json* section = file.Find(name);
  if (!section) return;
  std::span<const Json> entries;
  try {
    entries = section->Members();
  } catch (const JsonError& error) {
    Log::Warning("Preferences of one kind are back at their defaults: {}", error.what());
    into.leftOut = true;
    return;
  }
  for (const Json& entry : entries) {
    try {
      into.values[entry.Key()] = read(entry);
    } catch (const JsonError& error) {
      Log::Warning("A preference is back at its default: {}", error.what());
      into.leftOut = true;
    }
  }
}

/// Only a file that is not an object is damaged as a whole (Members() throws for it); a section that is
/// absent holds nothing.
ReadPreferences FromJson(const Json& file) {
  ReadPreferences read;
  if (file.Members().empty()) return read;
  ReadSection(file, kSections[0], [](const Json& entry) -> Preference { return entry.AsInt(); }, read);
  ReadSection(file, kSections[1], [](const Json& entry) -> Preference { return entry.AsFloat(); }, read);
  ReadSection(file, kSections[2], [](const Json& entry) -> Preference { return entry.AsText(); }, read);
  return read;
}

Json ToJson(const PreferenceMap& values) {
  Json file = Json::Object();
  for (size_t type = 0; type < std::size(kSections); ++type) {
    Json section = Json::Object();
    for (const auto& [key, value] : values) {
      if (value.index() == type)
        section.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    file.Set(kSections[type], std::move(section));
  }
  return file;
}

class PreferenceStore final : public System {
 public:
  PreferenceStore() : file_(Storage::PathOf(Preferences::kFileName)) {
    const Result<> loaded = Load();
    if (loaded) return;
    Log::Error("The preferences are back at their defaults: {}", loaded.Message());
    try {
      Storage::Files().SetAsideDamaged(file_);
    } catch (const FileError& error) {
      Log::Warning("{}", error.what());
    }
  }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  }
  bool Has(std::string_view key) const { return values_.contains(key); }

  template <class T, class Given>
  void Set(std::string_view key, Given value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    values_[std::string(key)] = T(value);
    changed_ = true;
  }
  void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }
  void Clear() {
    changed_ |= !values_.empty();
    values_.clear();
  }

  void Save() {
    if (!changed_) return;
    try {
      Storage::Files().Replace(file_, ToJson(values_).Dump(2) + "\n");
      changed_ = failing_ = false;
    } catch (const FileError& error) {
      // Saving is called in loops: a full disk gets one line, not one a frame.
      if (!std::exchange(failing_, true)) Log::Error("The preferences were not saved: {}", error.what());
    }
  }

 private:
  void OnPhase(Phase) override {}
  void OnApplicationPause(bool) override { Save(); }
  void OnShutdown() override { Save(); }

  Result<> Load() {
    try {
      if (!Storage::Files().Exists(file_)) return {};
      Result<ReadPreferences> read = Json::Read(Storage::Files().Read(file_), file_.string(), FromJson);
      if (!read) return read.GetError();
      values_ = std::move(read->values);
      changed_ = read->leftOut;
      return {};
    } catch (const FileError& error) {
      return Error{error.what()};
    }
  }

  Path file_;
  PreferenceMap values_;
  bool changed_ = false;
  bool failing_ = false;
};

PreferenceStore& Store() { return UseSystem<PreferenceStore>(); }

template <class T, class Fallback>
T ValueOr(std::string_view key, Fallback fallback) {
  const T* value = Store().Find<T>(key);
  return value ? *value : T(fallback);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return ValueOr<int>(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return ValueOr<float>(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return ValueOr<std::string>(key, fallback);
}

bool Preferences::HasKey(std::string_view key) { return Store().Has(key); }

void Preferences::SetInt(std::string_view key, int value) { Store().Set<int>(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) {
    Store().Set<float>(key, value);
  } else {
    Store().Delete(key);
  }
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().Set<std::string>(key, value);
}

void Preferences::DeleteKey(std::string_view key) { Store().Delete(key); }

void Preferences::DeleteAll() { Store().Clear(); }

void Preferences::Save() { Store().Save(); }

}  // namespace ks::inline engine
