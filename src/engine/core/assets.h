#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace ks::inline engine {

/// A shipped file that the game cannot do without is missing or malformed. Wherever it is caught, the
/// engine stops with this message.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The read-only files that ship with the game, found from the program's own location.
class Assets {
 public:
  static std::string PathOf(std::string_view relativePath);
  static bool Exists(std::string_view relativePath);
  static Result<std::string> Read(std::string_view relativePath);
  /// Throws an AssetError for a file that cannot be read.
  static std::string Require(std::string_view relativePath);
  /// What `reader(json)` makes of the file. Throws an AssetError if it is missing or malformed.
  template <class Reader>
  static auto RequireJson(std::string_view relativePath, Reader reader) {
    auto result = Json::Read(Require(relativePath), relativePath, reader);
    if (!result) throw AssetError(result.Message());
    return std::move(*result);
  }
};

/// Plain reads and writes, for tools and settings. The player's data goes through engine/storage.
Result<std::string> ReadWholeFile(const std::string& path);
/// Makes the folder if need be.
Result<> WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace ks::inline engine
