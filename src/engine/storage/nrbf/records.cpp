/*
 * Parses a serialized object graph into a flat table of records keyed by id, charging values and
 * texts to a budget on the way. After the header the parser loops: it closes a full record, reads
 * a bare primitive where one is declared, or else reads the next record. Records that expect
 * values go onto a stack, and what comes next fills the top one slot by slot. References stay
 * plain ids until the stream has ended, when each must name a record.
 */
#include "engine/storage/nrbf/records.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace ks::inline engine::nrbf {
namespace {

/// `root` and every class that its fields lead to.
std::vector<const Class*> KnownClasses(const Class& root) {
  // The list doubles as the work queue: classes found on the way are appended and visited in turn.
  // It is walked by index because push_back may invalidate iterators, and the search before each
  // push ends cycles between classes.
  std::vector<const Class*> known{&root};
  for (std::size_t i = 0; i < known.size(); ++i) {
    for (const Field& field : known[i]->Fields()) {
      if (field.type.of && std::ranges::find(known, field.type.of) == known.end())
        known.push_back(field.type.of);
    }
  }
  return known;
}

/// A name from the stream, made fit for a log line.
std::string Printable(std::string_view name) {
  constexpr std::size_t kLongest = 80;
  std::string shown(name.substr(0, kLongest));
  std::ranges::replace_if(shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return shown;
}

/// Keeps the records that still wait for values on a stack of its own, so no stream can overflow ours.
class Parser {
 public:
  Parser(std::string_view bytes, const Class& root, const Limits& limits)
      : in_(bytes), budget_(limits), known_(KnownClasses(root)) {}

  Records Parse() && {
    ReadHeader();
    while (!ended_) {
      if (open_.empty()) {  // NOLINT(bugprone-branch-clone): a new record, for another reason than below.
        ReadRecord();
      } else if (const Open& top = open_.back(); top.record->slots.size() == top.size) {
        // Full records close here, ahead of the NextPrimitive() test, which would index past the
        // last member.
        open_.pop_back();
      } else if (const PrimitiveType primitive = top.NextPrimitive(); primitive != PrimitiveType::None) {
        Fill(ReadPrimitive(primitive));
      } else {
        ReadRecord();
      }
    }
    CheckReferences();
    // Moving the deque leaves its layouts where they are, so the pointers in the records stay
    // good; a copy of the records would still point at the old layouts.
    return std::move(records_);
  }

 private:
  // A record that is still short of values. The pointer survives further inserts, because an
  // unordered_map keeps its elements in place when it grows.
  struct Open {
    Record* record;
    std::size_t size;
    PrimitiveType elementType;

    // None means that the next value comes as a record of its own. The slots filled so far give
    // the index of the next member, so the record must not be full.
    PrimitiveType NextPrimitive() const {
      return record->layout ? record->layout->members[record->slots.size()].primitive : elementType;
    }
  };

  std::int32_t ReadId() { return in_.Take<std::int32_t>(); }

  void ReadHeader() {
    if (in_.Take<RecordType>() != RecordType::SerializedStreamHeader)
      throw FormatError("not an object-graph stream");
    records_.rootId = ReadId();
    ReadId();  // Of the remote-call headers, which files do not have.
    if (in_.Take<std::int32_t>() != kMajorVersion || in_.Take<std::int32_t>() != kMinorVersion) {
      throw FormatError("unknown version of the object-graph format");
    }
  }

  void ReadRecord() {
    switch (const auto type = in_.Take<RecordType>()) {
      case RecordType::BinaryLibrary: return ReadLibrary();
      case RecordType::ClassWithMembersAndTypes: return ReadClass(true);
      case RecordType::SystemClassWithMembersAndTypes: return ReadClass(false);
      case RecordType::ClassWithId: return ReadRepeatedClass();
      case RecordType::BinaryObjectString: return ReadString();
      case RecordType::BinaryArray: return ReadArray();
      case RecordType::ArraySinglePrimitive: return ReadSingleArray(true);
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ReadSingleArray(false);
      case RecordType::MemberPrimitiveTyped: return Fill(ReadPrimitive(ReadPrimitiveType()));
      case RecordType::MemberReference: return Fill(Reference{ReadId()});
      case RecordType::ObjectNull: return Fill(nullptr);
      case RecordType::ObjectNullMultiple256: return FillNulls(in_.Take<std::uint8_t>());
      case RecordType::ObjectNullMultiple: return FillNulls(in_.Count());
      case RecordType::MessageEnd:
        if (!open_.empty()) throw FormatError("the stream ends inside an object");
        ended_ = true;
        return;
      default: throw FormatError("unexpected record of type " + std::to_string(static_cast<int>(type)));
    }
  }

  void ReadLibrary() {
    // A library fills no slot, so this charge is what bounds the set of ids.
    budget_.SpendValues(1);
    libraries_.insert(ReadId());
    in_.Text();
  }

  void ReadLibraryId() {
    if (!libraries_.contains(ReadId())) throw FormatError("a class names a library that was never announced");
  }

  // For a list it is the element class that must be known: what follows the prefix, say "Item,
  // Game]]", is cut at the comma to "Item".
  Type FindClass(std::string_view name) const {
    const bool isList = name.starts_with(kListClassPrefix);
    std::string_view wanted = name;
    if (isList) {
      wanted.remove_prefix(kListClassPrefix.size());
      wanted = wanted.substr(0, wanted.find_first_of(",]"));
    }
    const auto found = std::ranges::find(known_, wanted, &Class::Name);
    if (found == known_.end()) throw FormatError("unexpected class \"" + Printable(name) + "\"");
    return isList ? ListOf(**found) : Type(**found);
  }

  void ReadClass(bool hasLibrary) {
    const std::int32_t id = ReadId();
    // A deque does not move its elements when it grows at the end, so records can keep pointing at
    // this layout.
    Layout& layout = records_.layouts.emplace_back(Layout{FindClass(in_.Text()), {}});
    const std::size_t count = in_.Count();
    // The description is charged here and the slots again in Begin(): a class of three members
    // costs 3 + 1 + 3 = 7 values, a repeat of it only 4.
    budget_.SpendValues(count);
    for (std::size_t i = 0; i < count; ++i) {
      Layout::Member& member = layout.members.emplace_back(Layout::Member{in_.Text()});
      if (layout.type.kind != Type::Kind::List) member.field = layout.type.of->FindField(member.name);
    }
    // The type codes of all members come first and their details follow in the same order, so the
    // codes are taken as one block.
    const std::string_view types = in_.Bytes(count);
    for (std::size_t i = 0; i < count; ++i)
      layout.members[i].primitive = ReadTypeDetail(static_cast<BinaryType>(types[i]));
    if (hasLibrary) ReadLibraryId();
    Begin(id, {Record::Kind::Instance, &layout}, count);
  }

  void ReadRepeatedClass() {
    const std::int32_t id = ReadId();
    const auto first = records_.byId.find(ReadId());
    if (first == records_.byId.end() || !first->second.layout)
      throw FormatError("a record repeats an unknown class");
    // Both records share one layout from here on. Texts and arrays have none, so their ids were
    // refused above.
    const Layout* layout = first->second.layout;
    Begin(id, {Record::Kind::Instance, layout}, layout->members.size());
  }

  void ReadString() {
    const std::int32_t id = ReadId();
    const std::string_view text = in_.Text();
    budget_.SpendText(text.size());
    Begin(id, {Record::Kind::Text, nullptr, text}, 0);
  }

  /// Only lists hold arrays, so one dimension is all there can be.
  void ReadArray() {
    const std::int32_t id = ReadId();
    const auto shape = in_.Take<ArrayShape>();
    // Shapes are compared by their order in the enum: those from SingleOffset on carry a lower
    // bound, which is read only to get past it.
    if (shape > ArrayShape::RectangularOffset || in_.Count() != 1)
      throw FormatError("unexpected shape of array");
    const std::size_t size = in_.Count();
    if (shape >= ArrayShape::SingleOffset) in_.Take<std::int32_t>();  // The lower bound.
    Begin(id, {Record::Kind::Array}, size, ReadTypeDetail(in_.Take<BinaryType>()));
  }

  void ReadSingleArray(bool ofPrimitives) {
    const std::int32_t id = ReadId();
    const std::size_t size = in_.Count();
    Begin(id, {Record::Kind::Array}, size, ofPrimitives ? ReadPrimitiveType() : PrimitiveType::None);
  }

  /// What matters of a declared type is whether its values come bare, and as which primitive.
  PrimitiveType ReadTypeDetail(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive: return ReadPrimitiveType();
      // The array itself arrives as a record or a reference, so its element type is read past and
      // the member counts as None.
      case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
      case BinaryType::SystemClass: in_.Text(); break;
      case BinaryType::Class:
        in_.Text();
        ReadLibraryId();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray: break;
      default: throw FormatError("unknown member type");
    }
    return PrimitiveType::None;
  }

  PrimitiveType ReadPrimitiveType() {
    const auto type = in_.Take<PrimitiveType>();
    // None is the parser's own sign for a value that comes as a record, so a stream may not
    // declare it.
    if (type == PrimitiveType::None) throw FormatError("unknown primitive type");
    return type;
  }

  Slot ReadPrimitive(PrimitiveType type) {
    switch (type) {
      // Taken as a byte, since a bool made from bits other than 0 and 1 is undefined; a 2 counts
      // as true.
      case PrimitiveType::Boolean: return in_.Take<std::uint8_t>() != 0;
      case PrimitiveType::Int32: return in_.Take<std::int32_t>();
      case PrimitiveType::Int64: return in_.Take<std::int64_t>();
      case PrimitiveType::Single: return in_.Take<float>();
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: in_.Bytes(1); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: in_.Bytes(2); break;
      case PrimitiveType::UInt32: in_.Bytes(4); break;
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
      case PrimitiveType::UInt64: in_.Bytes(8); break;
      case PrimitiveType::Decimal: in_.Text(); break;
      case PrimitiveType::Char:  // UTF-8: the leading ones of the first byte count the bytes.
        // 0xE2 starts with three ones, so two more bytes follow; an ASCII byte starts with none,
        // and max turns the -1 into 0.
        in_.Bytes(static_cast<std::size_t>(std::max(std::countl_one(in_.Take<std::uint8_t>()) - 1, 0)));
        break;
      default: throw FormatError("unknown primitive type");
    }
    return OtherPrimitive{};
  }

  /// Files a new record. One that stands where a value is due is that value.
  void Begin(std::int32_t id, Record record, std::size_t size,
             PrimitiveType elementType = PrimitiveType::None) {
    // The extra one is for the record itself, so that empty records count too.
    budget_.SpendValues(1 + size);
    const auto [entry, isNew] = records_.byId.emplace(id, std::move(record));
    if (!isNew) throw FormatError("two objects share an id");
    entry->second.slots.reserve(size);
    // The parent takes its reference before the new record goes on the stack; the other way round,
    // the record would refer to itself.
    if (!open_.empty()) Fill(Reference{id});
    if (size > 0) open_.push_back({&entry->second, size, elementType});
    budget_.CheckDepth(open_.size());
  }

  void Fill(Slot value) {
    // The top record has room here: Parse() closes full ones before it reads on, and FillNulls()
    // checks before each null.
    if (open_.empty()) throw FormatError("a value stands outside any object");
    open_.back().record->slots.push_back(value);
  }

  // A run must end within the record it began in and may not cover a bare primitive: with two
  // slots left, the third null throws. Begin() has already charged for the slots.
  void FillNulls(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!open_.empty()) {
        const Open& top = open_.back();
        const bool fits = top.record->slots.size() < top.size && top.NextPrimitive() == PrimitiveType::None;
        if (!fits) throw FormatError("a run of nulls is too long");
      }
      Fill(nullptr);
    }
  }

  // This waits for the end of the stream, because a reference may name a record that comes later.
  void CheckReferences() const {
    const auto check = [&](std::int32_t id) {
      if (!records_.byId.contains(id)) throw FormatError("the stream refers to an object that it lacks");
    };
    // A null root needs no record if the stream holds none; otherwise the root id must be among
    // them.
    if (records_.rootId != kNullRootId || !records_.byId.empty()) check(records_.rootId);
    for (const auto& [id, record] : records_.byId) {
      for (const Slot& slot : record.slots) {
        if (const auto* reference = std::get_if<Reference>(&slot)) check(reference->id);
      }
    }
  }

  Cursor in_;
  Budget budget_;
  std::vector<const Class*> known_;
  Records records_;
  std::unordered_set<std::int32_t> libraries_;
  std::vector<Open> open_;
  bool ended_ = false;
};

}  // namespace

Records ParseRecords(std::string_view bytes, const Class& root, const Limits& limits) {
  return Parser(bytes, root, limits).Parse();
}

}  // namespace ks::inline engine::nrbf
