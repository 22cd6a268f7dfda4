/*
 * Reads, looks up and edits a tree of JSON values. Array items and object members share
 * `children_`, each member carrying its name in `key_`. The readers check the kind before they
 * touch the data, and a mismatch goes through Fail, which builds its message from the place
 * recorded by the parser. Key lookups meet in PositionOf, and new members come from MemberToFill,
 * which keeps `index_` in step with `children_`.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <bit>

#include "engine/core/text.h"

namespace ks::inline engine {

// Going through the shortest text keeps 0.1f from being written as 0.10000000149.
Json::Json(float value) : Json(ParseDouble(ToText(value)).value_or(static_cast<double>(value))) {}

Json Json::Array() {
  Json json;
  json.kind_ = Kind::Array;
  return json;
}

Json Json::Object() {
  Json json;
  json.kind_ = Kind::Object;
  return json;
}

std::string Json::Place() const {
  // Children of the root hold the bare source name in `within_`, so they put ": " after it; deeper
  // ones hold a full place and extend it. With the source "a.json", the member "items" is at
  // "a.json: items" and its first element at "a.json: items[0]".
  switch (hangs_) {
    case Hangs::Nowhere: return {};
    case Hangs::AsRoot: return *within_;
    case Hangs::MemberOfRoot: return fmt::format("{}: {}", *within_, key_);
    case Hangs::ItemOfRoot: return fmt::format("{}: [{}]", *within_, position_);
    case Hangs::Member: return fmt::format("{}.{}", *within_, key_);
    case Hangs::Item: return fmt::format("{}[{}]", *within_, position_);
  }
  return {};
}

void Json::Fail(std::string_view problem) const {
  const std::string place = Place();
  throw JsonError(fmt::format("{}{}{}", place, place.empty() ? "" : ": ", problem));
}

void Json::Expect(Kind kind, std::string_view expected) const {
  if (kind_ != kind) Fail(fmt::format("expected {}, found {}", expected, FirstCharacters(Dump(), 40)));
}

bool Json::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return std::get<bool>(scalar_);
}

int64_t Json::AsInt64() const {
  // A number parsed as a real is refused here, even 3.0, while AsDouble does take a whole number.
  Expect(Kind::Integer, "a whole number");
  return std::get<int64_t>(scalar_);
}

int Json::AsInt() const {
  if (!std::in_range<int>(AsInt64())) Fail("the number is too large");
  return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
  if (kind_ == Kind::Integer) return static_cast<double>(AsInt64());
  Expect(Kind::Real, "a number");
  return std::get<double>(scalar_);
}

float Json::AsFloat() const {
  // Tested before the cast, as converting a double beyond the range of float is undefined.
  if (std::abs(AsDouble()) > static_cast<double>(std::numeric_limits<float>::max()))
    Fail("the number is too large");
  return static_cast<float>(AsDouble());
}

const std::string& Json::AsText() const {
  Expect(Kind::Text, "a text");
  return std::get<std::string>(scalar_);
}

Vec2 Json::AsVec2() const {
  if (Items().size() != 2) Fail("expected [x, y]");
  return {children_[0].AsFloat(), children_[1].AsFloat()};
}

Vec3 Json::AsVec3() const {
  if (Items().size() != 3) Fail("expected [x, y, z]");
  return {children_[0].AsFloat(), children_[1].AsFloat(), children_[2].AsFloat()};
}

Rgba Json::AsColor() const {
  const std::optional<Rgba> color = Rgba::Parse(AsText());
  if (!color) Fail("expected a colour such as \"#ff8800\"");
  return *color;
}

std::span<const Json> Json::Items() const {
  Expect(Kind::Array, "a list");
  return children_;
}

std::span<const Json> Json::Members() const {
  Expect(Kind::Object, "an object");
  return children_;
}

namespace {

size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

size_t Json::PositionOf(std::string_view key) const {
  if (index_.empty())
    return static_cast<size_t>(std::ranges::find(children_, key, &Json::key_) - children_.begin());
  const size_t mask = index_.size() - 1;
  // Linear probing: a key sits in the slot of its hash or in the unbroken run after it, so an
  // empty slot proves it absent. The mask can stand for a modulo because the table's size is a
  // power of two.
  for (size_t slot = HashOf(key) & mask; index_[slot] != 0; slot = (slot + 1) & mask) {
    if (children_[index_[slot] - 1].key_ == key) return index_[slot] - 1;
  }
  return children_.size();
}

void Json::Index(uint32_t position) {
  // The key must be new and a slot must be free: nothing here looks for duplicates or bounds the
  // probing.
  const size_t mask = index_.size() - 1;
  size_t slot = HashOf(children_[position].key_) & mask;
  while (index_[slot] != 0) slot = (slot + 1) & mask;
  index_[slot] = position + 1;
}

Json& Json::MemberToFill(std::string_view key) {
  KS_ASSERT(kind_ == Kind::Object);
  if (const size_t position = PositionOf(key); position < children_.size()) return children_[position];
  KS_ASSERT(children_.size() < std::numeric_limits<uint32_t>::max() / 4);
  // This may move all the members, which ends earlier references to them. The key goes in before
  // Index, which hashes it.
  children_.emplace_back().key_ = key;
  const size_t count = children_.size();
  if (count < kIndexedFrom) return children_.back();
  // At most half full, so that a search meets an empty slot soon; doubled as it fills, which costs each
  // member a constant share.
  if (count * 2 > index_.size()) {
    // The first table, at 16 members, has bit_ceil(64) = 64 slots; the 33rd member gives 66 > 64
    // and so a table of bit_ceil(132) = 256. A new size changes the mask, hence every member is
    // entered again.
    index_.assign(std::bit_ceil(count * 4), 0);
    for (uint32_t position = 0; position < count; ++position) Index(position);
  } else {
    Index(static_cast<uint32_t>(count - 1));
  }
  return children_.back();
}

const Json* Json::Find(std::string_view key) const {
  const std::span<const Json> members = Members();
  const size_t position = PositionOf(key);
  return position < members.size() ? &members[position] : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

bool Json::Get(std::string_view key, bool fallback) const {
  // A member that is null counts as present, so it fails in AsBool and does not give the fallback.
  return Has(key) ? (*this)[key].AsBool() : fallback;
}
int Json::Get(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].AsInt() : fallback; }
float Json::Get(std::string_view key, float fallback) const {
  return Has(key) ? (*this)[key].AsFloat() : fallback;
}

std::string Json::Get(std::string_view key, const std::string& fallback) const {
  return Has(key) ? (*this)[key].AsText() : fallback;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Json& member : Members()) {
    if (std::ranges::find(keys, member.key_) == keys.end())
      Fail(fmt::format("unknown member \"{}\"", member.key_));
  }
}

Json& Json::Set(std::string_view key, Json value) {
  Json& member = MemberToFill(key);
  // The assignment below overwrites the whole member, key included, so the new value is handed the
  // key first. Position and key stay as they were, and `index_` needs no change.
  value.key_ = std::move(member.key_);
  member = std::move(value);
  return *this;
}

Json& Json::Push(Json value) {
  KS_ASSERT(kind_ == Kind::Array);
  children_.push_back(std::move(value));
  return *this;
}

}  // namespace ks::inline engine
