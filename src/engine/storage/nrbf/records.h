#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/nrbf/cursor.h"
#include "engine/storage/nrbf/format.h"
#include "engine/storage/nrbf/reader.h"

// The reader's first pass: a stream as a flat table of records, with references still unresolved.
namespace ks::inline engine::nrbf {

struct Reference {
  std::int32_t id;
};

/// A well-formed primitive of a type that no field can hold.
struct OtherPrimitive {};

using Slot = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, OtherPrimitive, Reference>;

/// A class as the stream describes it.
struct Layout {
  struct Member {
    std::string_view name;
    PrimitiveType primitive = PrimitiveType::None;
    std::size_t field = Class::kNoField;
  };

  Type type;
  std::vector<Member> members;
};

struct Record {
  enum class Kind : std::uint8_t { Instance, Array, Text };

  Kind kind;
  const Layout* layout = nullptr;  ///< Of an instance.
  std::string_view text{};
  std::vector<Slot> slots{};  ///< An instance's members or an array's elements.
};

/// Its texts point into the bytes it was parsed from.
struct Records {
  std::int32_t rootId = kNullRootId;
  std::deque<Layout> layouts;
  std::unordered_map<std::int32_t, Record> byId;
};

/// Counts what a stream uses of its `Limits`, and throws before the memory is asked for.
class Budget {
 public:
  explicit Budget(const Limits& limits) : left_(limits) {}

  void SpendValues(std::size_t count) { Spend(left_.values, count, "the stream holds too many values"); }
  void SpendText(std::size_t bytes) { Spend(left_.textBytes, bytes, "the stream holds too much text"); }
  void CheckDepth(std::size_t depth) const {
    if (depth > left_.depth) throw FormatError("the stream's objects are nested too deeply");
  }

 private:
  static void Spend(std::size_t& from, std::size_t amount, const char* complaint) {
    if (amount > from) throw FormatError(complaint);
    from -= amount;
  }

  Limits left_;
};

/// Every reference in the result names a record of it. Throws `FormatError`.
Records ParseRecords(std::string_view bytes, const Class& root, const Limits& limits);

}  // namespace ks::inline engine::nrbf
