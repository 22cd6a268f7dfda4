#include "engine/storage/nrbf/reader.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/nrbf/records.h"

namespace ks::inline engine::nrbf {
namespace {

using Kind = Type::Kind;

/// The reader's second pass: follows references from the root and checks each value against its field.
class TreeBuilder {
 public:
  TreeBuilder(const Records& records, const Limits& limits) : records_(records), budget_(limits) {}

  Object Build(const Class& root) && {
    Value tree;
    tasks_.push_back({&tree, Reference{records_.rootId}, root, "the root", 1});
    while (!tasks_.empty()) {
      const Task task = tasks_.back();
      tasks_.pop_back();
      Run(task);
    }
    if (mendedTexts_ > 0)
      Log::Warning("Mended texts that were not UTF-8, each bad sequence now U+FFFD: {}", mendedTexts_);
    return std::get<Object>(std::move(tree.data));
  }

 private:
  /// A value still to be made. Its place is stable, since objects and lists get their full size at once.
  struct Task {
    Value* into;
    Slot slot;
    Type type;
    std::string_view name;
    std::size_t depth;
  };

  static void Require(bool holds, const Task& task) {
    if (!holds) throw FormatError(std::string(task.name) + " is not of the expected type");
  }

  template <class T>
  static T Expect(const Slot& slot, const Task& task) {
    Require(std::holds_alternative<T>(slot), task);
    return std::get<T>(slot);
  }

  const Record& Follow(const Slot& slot, Record::Kind kind, const Task& task) const {
    const Record& record = records_.byId.at(Expect<Reference>(slot, task).id);
    Require(record.kind == kind, task);
    return record;
  }

  const Record& FollowInstance(const Task& task) {
    const Record& record = Follow(task.slot, Record::Kind::Instance, task);
    const Type found = record.layout->type;
    Require(found.kind == task.type.kind && found.of->IsA(*task.type.of), task);
    // Members that will be dropped count too: they cost time on every visit.
    budget_.SpendValues(
        std::max(record.slots.size(), found.kind == Kind::Object ? found.of->Fields().size() : 0));
    return record;
  }

  static const Slot& MemberOf(const Record& record, std::string_view name) {
    for (std::size_t i = 0; i < record.slots.size(); ++i) {
      if (record.layout->members[i].name == name) return record.slots[i];
    }
    throw FormatError("a record lacks its member " + std::string(name));
  }

  void Run(const Task& task) {
    Value& into = *task.into;
    if (std::holds_alternative<std::nullptr_t>(task.slot)) {
      into = nullptr;
      return Require(into.Fits(task.type), task);
    }
    switch (task.type.kind) {
      case Kind::Boolean: into = Expect<bool>(task.slot, task); break;
      case Kind::Int32: into = Expect<std::int32_t>(task.slot, task); break;
      case Kind::Int64: into = Expect<std::int64_t>(task.slot, task); break;
      case Kind::Single: into = Expect<float>(task.slot, task); break;
      case Kind::Enum:
        into = Expect<std::int32_t>(MemberOf(FollowInstance(task), kEnumValueMember), task);
        break;
      case Kind::String: MakeText(task); break;
      case Kind::Object: MakeObject(task); break;
      case Kind::List: MakeList(task); break;
    }
  }

  /// Text that is not UTF-8 is mended rather than refused: it is no reason to lose the rest of the file, and
  /// written back as it came, it would make the next stream one that other readers refuse.
  void MakeText(const Task& task) {
    const std::string_view text = Follow(task.slot, Record::Kind::Text, task).text;
    const bool wellFormed = IsUtf8(text);
    std::string kept = wellFormed ? std::string(text) : ToUtf8(text);
    if (!wellFormed) ++mendedTexts_;
    budget_.SpendText(kept.size());
    *task.into = std::move(kept);
  }

  void MakeObject(const Task& task) {
    budget_.CheckDepth(task.depth);
    const Record& record = FollowInstance(task);
    const Class& of = *record.layout->type.of;
    const std::span<Value> values = task.into->data.emplace<Object>(of).Values();
    for (std::size_t i = 0; i < record.slots.size(); ++i) {
      const std::size_t index = record.layout->members[i].field;
      // A protected field of a base comes twice. The first counts, and is marked as taken with a null.
      if (index == Class::kNoField || !values[index].Is<Value::Absent>()) continue;
      values[index] = nullptr;
      const Field& field = of.Fields()[index];
      tasks_.push_back({&values[index], record.slots[i], field.type, field.name, task.depth + 1});
    }
  }

  void MakeList(const Task& task) {
    budget_.CheckDepth(task.depth);
    const Record& record = FollowInstance(task);
    const std::vector<Slot>& items =
        Follow(MemberOf(record, kListItemsMember), Record::Kind::Array, task).slots;
    const auto size = static_cast<std::size_t>(Expect<std::int32_t>(MemberOf(record, kListSizeMember), task));
    if (size > items.size())
      throw FormatError(std::string(task.name) + " counts more elements than it holds");
    budget_.SpendValues(size);
    List& list = task.into->data.emplace<List>(size);
    for (std::size_t i = 0; i < size; ++i)
      tasks_.push_back({&list[i], items[i], *task.type.of, task.name, task.depth + 1});
  }

  const Records& records_;
  Budget budget_;
  std::size_t mendedTexts_ = 0;
  std::vector<Task> tasks_;
};

}  // namespace

Result<std::optional<Object>> Read(std::string_view bytes, const Class& root, const Limits& limits) {
  try {
    const Records records = ParseRecords(bytes, root, limits);
    if (records.byId.empty()) return std::optional<Object>();
    return std::optional(TreeBuilder(records, limits).Build(root));
  } catch (const FormatError& error) {
    return Error{error.what()};
  }
}

}  // namespace ks::inline engine::nrbf
