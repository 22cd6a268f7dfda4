/*
 * Serializes an object tree as an object-graph stream. The header and the root's record come
 * first; objects and lists met as values are queued under fresh ids and written in turn, so deep
 * nesting costs no call stack. The first record of a class describes its members, and later ones
 * point back at it. Libraries must be announced before a record that names them is begun, so the
 * methods that open records see to that first.
 */
#include "engine/storage/nrbf/writer.h"

#include <deque>
#include <unordered_map>

#include "engine/core/text.h"
#include "engine/storage/nrbf/format.h"

namespace ks::inline engine::nrbf {
namespace {

using Kind = Type::Kind;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaderId = -1;

// An element class Item of library Game gives the prefix and then "Item, Game]]".
std::string ListClassName(const Class& element) {
  return std::string(kListClassPrefix) + element.Name() + ", " + element.Library() + "]]";
}

// A value that holds another type goes out as zero at the full width of T, so what follows stays
// in place.
template <class T>
T NumberOf(const Value& value) {
  const T* number = std::get_if<T>(&value.data);
  return number ? *number : T{};
}

/// Writes breadth first: a record names the objects it holds by id, and they follow it.
class Writer {
 public:
  std::string Stream(const Object* root) && {
    Put(RecordType::SerializedStreamHeader, root ? kRootId : kNullRootId, kNoHeaderId, kMajorVersion,
        kMinorVersion);
    if (root) WriteObject(kRootId, *root);
    for (; !pending_.empty(); pending_.pop_front()) {
      const auto [id, value, type] = pending_.front();
      if (type.kind == Kind::List) {
        WriteList(id, std::get<List>(value->data), *type.of);
      } else {
        WriteObject(id, *value->AsObject());
      }
    }
    Put(RecordType::MessageEnd);
    return std::move(bytes_);
  }

 private:
  // The value lies in the caller's tree, which must stay unchanged until the stream is done.
  struct Pending {
    std::int32_t id;
    const Value* value;
    Type type;
  };
  using RecordIds = std::unordered_map<const Class*, std::int32_t>;

  // Writes the raw bytes of each argument from left to right. The argument's type sets the width,
  // which is why sizes are cast to 32 bits first.
  template <class... Numbers>
  void Put(Numbers... numbers) {
    (bytes_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  /// Other readers refuse a whole stream for one text that is not UTF-8, so such text goes out mended,
  /// wherever it came from.
  void PutText(std::string_view given) {
    std::string mended;
    const std::string_view text = IsUtf8(given) ? given : (mended = ToUtf8(given));
    // Seven bits go into each byte, lowest first, and the high bit says that more follow: 300
    // becomes 0xAC, 0x02.
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    bytes_ += text;
  }

  /// Announces the library on first use, so the first call must come between records.
  std::int32_t LibraryId(const Class& of) {
    const auto [entry, isNew] = libraryIds_.try_emplace(of.Library(), nextId_);
    if (isNew) {
      Put(RecordType::BinaryLibrary, nextId_++);
      PutText(of.Library());
    }
    return entry->second;
  }

  /// Opens a record that borrows an earlier one's description; false for the first of its class.
  bool TryRepeatClass(RecordIds& described, const Class& of, std::int32_t id) {
    // The first id stays in the map for good, so on false the caller must write the full
    // description under that id.
    const auto [entry, isNew] = described.try_emplace(&of, id);
    if (!isNew) Put(RecordType::ClassWithId, id, entry->second);
    return !isNew;
  }

  // This must agree with WriteValue(): Primitive promises bare bytes, the others a record.
  static BinaryType BinaryTypeOf(Type type) {
    switch (type.kind) {
      case Kind::String: return BinaryType::String;
      case Kind::Enum:
      case Kind::Object: return BinaryType::Class;
      case Kind::List: return BinaryType::SystemClass;
      default: return BinaryType::Primitive;
    }
  }

  // The library must be known by now, as announcing it here would put a record in the middle of
  // this one.
  void PutTypeDetail(Type type) {
    switch (type.kind) {
      case Kind::Boolean: return Put(PrimitiveType::Boolean);
      case Kind::Int32: return Put(PrimitiveType::Int32);
      case Kind::Int64: return Put(PrimitiveType::Int64);
      case Kind::Single: return Put(PrimitiveType::Single);
      case Kind::String: return;
      case Kind::List: return PutText(ListClassName(*type.of));
      case Kind::Enum:
      case Kind::Object: PutText(type.of->Name()); return Put(LibraryId(*type.of));
    }
  }

  void OpenClassRecord(std::int32_t id, const Class& of) {
    if (TryRepeatClass(classRecords_, of, id)) return;
    const std::int32_t library = LibraryId(of);
    for (const Field& field : of.Fields()) {
      if (BinaryTypeOf(field.type) == BinaryType::Class) LibraryId(*field.type.of);
    }
    Put(RecordType::ClassWithMembersAndTypes, id);
    PutText(of.Name());
    Put(static_cast<std::int32_t>(of.Members().size()));
    // Names, type codes and details form three groups, which the reader takes in this order; one
    // joint loop would mix them.
    for (const Class::Member& member : of.Members()) PutText(member.name);
    for (const Class::Member& member : of.Members()) Put(BinaryTypeOf(of.Fields()[member.field].type));
    for (const Class::Member& member : of.Members()) PutTypeDetail(of.Fields()[member.field].type);
    Put(library);
  }

  void OpenListRecord(std::int32_t id, const Class& element) {
    // Lists have a map of their own, because a class can be described both as itself and as the
    // element of a list.
    if (TryRepeatClass(listRecords_, element, id)) return;
    const std::int32_t library = LibraryId(element);
    const auto members = {kListItemsMember, kListSizeMember, kListVersionMember};
    Put(RecordType::SystemClassWithMembersAndTypes, id);
    PutText(ListClassName(element));
    Put(static_cast<std::int32_t>(members.size()));
    for (const std::string_view member : members) PutText(member);
    Put(BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive);
    PutText(element.Name() + "[]");
    // The library id completes the type of the items member; a system class has none of its own at
    // the end.
    Put(library, PrimitiveType::Int32, PrimitiveType::Int32);
  }

  void WriteObject(std::int32_t id, const Object& object) {
    const Class& of = object.GetClass();
    OpenClassRecord(id, of);
    for (const Class::Member& member : of.Members()) {
      WriteValue(object.Values()[member.field], of.Fields()[member.field].type);
    }
  }

  // The list's record names an array, which follows at once with the elements. Two elements give a
  // size and a version of 2 each.
  void WriteList(std::int32_t id, const List& list, const Class& element) {
    const auto size = static_cast<std::int32_t>(list.size());
    const std::int32_t version = size;  // Counts changes: one for each element added.
    const std::int32_t rank = 1;
    OpenListRecord(id, element);
    const std::int32_t arrayId = nextId_++;
    Put(RecordType::MemberReference, arrayId, size, version);
    Put(RecordType::BinaryArray, arrayId, ArrayShape::Single, rank, size, BinaryType::Class);
    PutTypeDetail(element);
    for (const Value& value : list) WriteValue(value, element);
  }

  void WriteValue(const Value& value, Type type) {
    switch (type.kind) {
      case Kind::Boolean: return Put(NumberOf<bool>(value));
      case Kind::Int32: return Put(NumberOf<std::int32_t>(value));
      case Kind::Int64: return Put(NumberOf<std::int64_t>(value));
      case Kind::Single: return Put(NumberOf<float>(value));
      case Kind::Enum:
        // Written in place; a negative id says that nothing refers to it.
        OpenClassRecord(-nextId_++, *type.of);
        return Put(NumberOf<std::int32_t>(value));
      default: break;
    }
    if (const auto* text = std::get_if<std::string>(&value.data)) {
      Put(RecordType::BinaryObjectString, nextId_++);
      PutText(*text);
    } else if (value.Is<Object>() || value.Is<List>()) {
      // The queue entry and the reference must carry the same id, so only the second use moves
      // nextId_ on.
      pending_.push_back({nextId_, &value, type});
      Put(RecordType::MemberReference, nextId_++);
    } else {
      Put(RecordType::ObjectNull);
    }
  }

  std::string bytes_;
  // One sequence numbers objects, arrays, texts and libraries; enums take theirs from it negated.
  std::int32_t nextId_ = kRootId + 1;
  std::deque<Pending> pending_;
  std::unordered_map<std::string_view, std::int32_t> libraryIds_;
  RecordIds classRecords_;
  RecordIds listRecords_;  ///< By element class.
};

}  // namespace

std::string Write(const Object& root) { return Writer().Stream(&root); }

std::string WriteNull() { return Writer().Stream(nullptr); }

}  // namespace ks::inline engine::nrbf
