/*
 * Records each member that a reader asks for, and after the read fails on one left over.
 */
#include "data/authoring/entry.h"

#include <fmt/core.h>

#include <algorithm>

namespace ks::data {

const Json* Entry::Take(std::string_view name) {
  const Json* member = json_.Find(name);
  if (member) taken_.push_back(member);
  return member;
}

void Entry::RejectUnread() const {
  for (const Json& member : json_.Members()) {
    if (std::ranges::count(taken_, &member) == 0) member.Fail("unknown member");
  }
}

void Entry::ThrowWithId(const Json& json, const JsonError& error) {
  const Json* id = json.GetKind() == Json::Kind::Object ? json.Find("id") : nullptr;
  // When entries are nested, each level that has an id adds it, the innermost first.
  throw id ? JsonError(fmt::format("{}, in {}", error.what(), id->Dump())) : error;
}

}  // namespace ks::data
