#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/files/stored_codec.h"

namespace ks::foundation {

/// Keeps records in the data folder, each in its own file: `fileName` and ".gd". A record's class is
/// described by a Stored<T>. No failure reaches the caller; all are logged.
class FileData {
 public:
  using ErrorCallback = std::function<void(const std::exception& failure)>;

  /// Replaces the file in one step: after a failure it is as it was. `data` may be null.
  template <class T>
  static void Save(std::string_view fileName, const T* data, const ErrorCallback& onError = {},
                   bool debugLog = false) {
    Write(fileName, data ? std::optional(ToStored(*data)) : std::nullopt, onError, debugLog);
  }

  /// None when the file is missing or damaged, or holds anything but a `T`.
  template <class T>
  static std::optional<T> Load(std::string_view fileName, bool debugLog = false) {
    std::optional<T> record;
    const auto take = [&record](const nrbf::Object& root) {
      T loaded{};
      FromStored(root, loaded);
      record = std::move(loaded);
    };
    Read(fileName, ClassOf<T>(), take, debugLog);
    return record;
  }

  static void Delete(std::string_view fileName);
  /// Adds ".damaged" to the name of the file, if there is one. False if it may still be in its place.
  static bool SetAside(std::string_view fileName, const ErrorCallback& onError = {});

 private:
  static void Write(std::string_view fileName, const std::optional<nrbf::Object>& root,
                    const ErrorCallback& onError, bool debugLog);
  static void Read(std::string_view fileName, const nrbf::Class& rootClass,
                   const std::function<void(const nrbf::Object&)>& take, bool debugLog);
};

}  // namespace ks::foundation
