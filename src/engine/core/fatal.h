#pragma once

#include <optional>
#include <string>

namespace ks::inline engine {

/// The message of the first AssetError that an exception boundary caught since the log was cleared.
std::optional<std::string> FirstFatalError();

}  // namespace ks::inline engine
