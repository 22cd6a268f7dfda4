#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/core/vector.h"

namespace ks::inline engine {

/// JSON that parsed but does not hold what its reader needs. The message names the file and the place.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value that knows where it came from. Readers simply ask for what they expect: a wrong type or
/// a missing member throws a JsonError, which Json::Read turns into an error result.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

  Json() = default;
  Json(bool value) : kind_(Kind::Bool), scalar_(value) {}
  Json(int value) : Json(int64_t{value}) {}
  Json(int64_t value) : kind_(Kind::Integer), scalar_(value) {}
  Json(float value);
  Json(double value) : kind_(Kind::Real), scalar_(value) {}
  Json(std::string value) : kind_(Kind::Text), scalar_(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json Array();
  static Json Object();

  /// `source` names the text in error messages.
  static Result<Json> Parse(std::string_view text, std::string_view source);
  /// Parses `text` and gives what `reader(json)` makes of it.
  template <class Reader>
  static auto Read(std::string_view text, std::string_view source, Reader reader)
      -> Result<std::invoke_result_t<Reader, const Json&>> {
    const Result<Json> json = Parse(text, source);
    if (!json) return json.GetError();
    try {
      return reader(*json);
    } catch (const JsonError& error) {
      return Error{error.what()};
    }
  }

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  Vec2 AsVec2() const;   ///< From [x, y].
  Vec3 AsVec3() const;   ///< From [x, y, z].
  Rgba AsColor() const;  ///< From "#RRGGBB" or "#RRGGBBAA".
  /// A KS_ENUM value, from its name.
  template <class E>
  E AsEnum() const {
    const auto value = EnumTableOf(E{}).ValueOf(AsText());
    if (!value) Fail("unknown name \"" + AsText() + "\"");
    return static_cast<E>(*value);
  }

  /// The elements of an array.
  std::span<const Json> Items() const;
  /// The members of an object as written; each knows its Key().
  std::span<const Json> Members() const;
  const std::string& Key() const { return key_; }
  const Json& operator[](std::string_view key) const;
  /// Null when this object has no such member. Constant time, however many members there are.
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  /// Optional members: the fallback when absent, an error when of the wrong type.
  bool Get(std::string_view key, bool fallback) const;
  int Get(std::string_view key, int fallback) const;
  float Get(std::string_view key, float fallback) const;
  std::string Get(std::string_view key, const std::string& fallback) const;
  std::string Get(std::string_view key, const char* fallback) const {
    return Get(key, std::string(fallback));
  }

  /// Fails on any member that is not listed, so that a misspelt setting is noticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  /// Throws a JsonError that puts the file and this value's place before `problem`.
  [[noreturn]] void Fail(std::string_view problem) const;

  /// Replaces a member in its place, or adds it at the end. Constant time, like Find.
  Json& Set(std::string_view key, Json value);
  Json& Push(Json value);
  /// On one line, unless an indent is given.
  std::string Dump(int indent = -1) const;

 private:
  friend struct JsonCodec;
  friend class JsonBuilder;

  /// How a parsed value hangs from the container that `within_` names.
  enum class Hangs : uint8_t { Nowhere, AsRoot, MemberOfRoot, ItemOfRoot, Member, Item };

  /// Objects of this many members or more look their keys up in `index_`; smaller ones search, which is
  /// quicker for the few members that most objects have.
  static constexpr size_t kIndexedFrom = 16;

  void Expect(Kind kind, std::string_view expected) const;
  /// Where the text had this value, as "file: items[0].price"; empty for a value made in code.
  std::string Place() const;
  /// The position of the member, or the count of members when there is none.
  size_t PositionOf(std::string_view key) const;
  /// The member of that key, added at the end (as null) when there is none.
  Json& MemberToFill(std::string_view key);
  /// Enters the member at `position` in `index_`.
  void Index(uint32_t position);

  Kind kind_ = Kind::Null;
  Hangs hangs_ = Hangs::Nowhere;
  /// Of an element of an array: its position there.
  uint32_t position_ = 0;
  std::variant<bool, int64_t, double, std::string> scalar_;
  std::vector<Json> children_;
  /// Of a large object: a table of the members' positions plus one (0 for an empty slot), found from the
  /// hash of their keys. It holds positions, not pointers, so a copy or a move of the object keeps it right.
  std::vector<uint32_t> index_;
  std::string key_;
  /// The place of the container, or the source's name for the root, shared by all its children: a place is
  /// only spelt out for an error message.
  std::shared_ptr<const std::string> within_;
};

}  // namespace ks::inline engine
