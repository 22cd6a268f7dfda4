#pragma once

#include <string_view>

namespace ks::inline engine {

/// Whether the text is exactly one IPv4 or IPv6 address.
bool IsIpAddress(std::string_view text);

}  // namespace ks::inline engine
