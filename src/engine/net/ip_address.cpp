/*
 * Lets inet_pton decide whether a text parses as an IPv4 or IPv6 address.
 */
#include "engine/net/ip_address.h"

#include <arpa/inet.h>

#include <string>

namespace ks::inline engine {

bool IsIpAddress(std::string_view text) {
  if (text.find('\0') != text.npos) return false;
  const std::string terminated(text);
  in6_addr parsed{};
  return inet_pton(AF_INET, terminated.c_str(), &parsed) == 1 ||
         inet_pton(AF_INET6, terminated.c_str(), &parsed) == 1;
}

}  // namespace ks::inline engine
