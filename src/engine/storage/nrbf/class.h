#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Object graphs in the published [MS-NRBF] format. Describe the classes once (this file), fill
/// `Object`s (object.h), and turn them into bytes and back (writer.h, reader.h).
namespace ks::inline engine::nrbf {

class Class;

/// What a field holds: one of the constants below, a `Class`, or `ListOf` a class.
struct Type {
  enum class Kind : std::uint8_t { Boolean, Int32, Int64, Single, String, Enum, Object, List };

  constexpr explicit Type(Kind kind, const Class* of = nullptr) : kind(kind), of(of) {}
  Type(const Class& named);  // NOLINT(google-explicit-constructor): a class names its own type.

  Kind kind;
  const Class* of;  ///< The enumeration, the object's class or the list's element class.
};

inline constexpr Type kBoolean{Type::Kind::Boolean};
inline constexpr Type kInt32{Type::Kind::Int32};
inline constexpr Type kInt64{Type::Kind::Int64};
inline constexpr Type kSingle{Type::Kind::Single};
inline constexpr Type kString{Type::Kind::String};

/// The format's generic list: an object with `_items`, `_size` and `_version`.
inline Type ListOf(const Class& element) { return Type{Type::Kind::List, &element}; }

/// Decides under which names a derived class stores the field.
enum class Access : std::uint8_t { Public, Protected, Private };

struct Field {
  std::string name;
  Type type;
  Access access = Access::Public;
};

/// A stored class. Classes point at each other, so define them as constants, each after those it names:
///
///     const Class kCurrency = Class::Enum("CurrencyType", kLibrary);
///     const Class kItem{"ItemData", kLibrary, {{"id", kString}, {"unlock", kCurrency},
///                                              {"_timeTrial", kInt64, Access::Protected}}};
///     const Class kStage{"StageData", kLibrary, kItem, {{"prizes", ListOf(kItem)}}};
class Class {
 public:
  /// One stored value of a record. A protected field of a base has two: "x" and "Base+x".
  struct Member {
    std::string name;
    std::size_t field;  ///< Index into `Fields()`.
  };

  static constexpr std::size_t kNoField = SIZE_MAX;

  Class(std::string name, std::string library, std::vector<Field> fields);
  Class(std::string name, std::string library, const Class& base, std::vector<Field> ownFields);
  /// An enumeration. Its values are plain integers in an `Object`, and boxed only in the stream.
  static Class Enum(std::string name, std::string library);

  Class(const Class&) = delete;
  Class& operator=(const Class&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Library() const { return library_; }
  bool IsEnum() const { return isEnum_; }
  /// True for `other` itself and for the classes derived from it.
  bool IsA(const Class& other) const;

  /// Its own fields, then each base's, nearest first.
  std::span<const Field> Fields() const { return fields_; }
  /// In stream order: own fields, the bases' public and protected ones, then each base's
  /// protected and private ones again behind that base's name.
  std::span<const Member> Members() const { return members_; }
  /// By the field's plain name or by any of its member names; `kNoField` when unknown.
  std::size_t FindField(std::string_view fieldName) const;

 private:
  Class(std::string name, std::string library, const Class* base, std::vector<Field> ownFields, bool isEnum);
  void ListMembers();

  std::string name_;
  std::string library_;
  const Class* base_;
  bool isEnum_;
  std::vector<Field> fields_;
  std::size_t ownFieldCount_;
  std::vector<Member> members_;
  std::unordered_map<std::string_view, std::size_t> fieldByName_;
};

}  // namespace ks::inline engine::nrbf
