#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/nrbf/object.h"

/// Classes that use every feature of the object-graph format, and streams of them, for tests and fuzzing.
namespace ks::test::samples {

using nrbf::Access;
using nrbf::Class;

enum class Currency { Soft, Hard };

inline const Class kCurrency = Class::Enum("Currency", "Base");
inline const Class kItem{"Item",
                         "Base",
                         {{"id", nrbf::kString},
                          {"paidIn", kCurrency},
                          {"_trial", nrbf::kInt64, Access::Protected},
                          {"_secret", nrbf::kBoolean, Access::Private}}};
inline const Class kBike{"Bike", "Game", kItem, {{"speed", nrbf::kSingle}, {"parts", ListOf(kItem)}}};
inline const Class kGarage{
    "Garage", "Game", {{"coins", nrbf::kInt32}, {"favourite", kBike}, {"items", ListOf(kItem)}}};

inline nrbf::Object Item(const std::string& id) {
  return nrbf::Object(kItem)
      .Set("id", id)
      .Set("paidIn", Currency::Hard)
      .Set("_trial", int64_t{1} << 40)
      .Set("_secret", true);
}

inline nrbf::Object Garage() {
  nrbf::Object bike(kBike);
  bike.Set("speed", 212.5f).Set("parts", nrbf::List{}).Set("id", nullptr).Set("paidIn", Currency::Soft);
  bike.Set("_trial", int64_t{-7}).Set("_secret", true);
  const nrbf::List items{Item("żółty"), nullptr, bike, Item(std::string(200, 'x'))};
  return nrbf::Object(kGarage)
      .Set("coins", -5)
      .Set("favourite", bike.Set("parts", nrbf::List{Item("")}))
      .Set("items", items);
}

/// Assembles a stream by hand, with the format's own numbers and none of our writer's.
class Stream {
 public:
  explicit Stream(int32_t rootId = 1) { Bytes({0}).Ints({rootId, -1, 1, 0}); }

  Stream& Bytes(std::initializer_list<uint8_t> bytes) {
    bytes_.append(bytes.begin(), bytes.end());
    return *this;
  }
  Stream& Ints(std::initializer_list<int32_t> numbers) {
    bytes_.append(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(int32_t));
    return *this;
  }
  /// Each under 128 bytes.
  Stream& Texts(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) bytes_.append(1, static_cast<char>(text.size())).append(text);
    return *this;
  }

  Stream& Library(int32_t id, std::string_view name) { return Bytes({12}).Ints({id}).Texts({name}); }
  Stream& String(int32_t id, std::string_view text) { return Bytes({6}).Ints({id}).Texts({text}); }
  Stream& Reference(int32_t id) { return Bytes({9}).Ints({id}); }
  Stream& SameClass(int32_t id, int32_t asId) { return Bytes({1}).Ints({id, asId}); }
  /// A class of library 2 with one member, declared as any object. The value comes next.
  Stream& OneMember(int32_t id, std::string_view name, std::string_view member) {
    return Bytes({5}).Ints({id}).Texts({name}).Ints({1}).Texts({member}).Bytes({2}).Ints({2});
  }
  Stream& ItemList(int32_t id, int32_t arrayId, int32_t size) {
    Bytes({4}).Ints({id}).Texts({"System.Collections.Generic.List`1[[Item, Other, Version=0.0.0.0]]"});
    Ints({3})
        .Texts({"_items", "_size", "_version"})
        .Bytes({4, 0, 0})
        .Texts({"Item[]"})
        .Ints({2})
        .Bytes({8, 8});
    return Reference(arrayId).Ints({size, 99});
  }
  /// The elements come next.
  Stream& ItemArray(int32_t id, int32_t length) {
    return Bytes({7}).Ints({id}).Bytes({0}).Ints({1, length}).Bytes({4}).Texts({"Item"}).Ints({2});
  }
  std::string End() const { return bytes_ + '\x0B'; }

 private:
  std::string bytes_;
};

/// What another writer might make of a garage with five items: "a", two nulls, "a" again, and the first.
/// The root comes last, and has members that we do not know.
inline std::string ForeignGarage() {
  Stream stream(9);
  stream.Library(2, "Other, Version=0.0.0.0").String(3, "a");
  stream.ItemArray(4, 400).OneMember(5, "Item", "id").Reference(3).Bytes({13, 2}).Reference(7).Reference(5);
  stream.Bytes({10, 14}).Ints({394});
  stream.SameClass(7, 5).Reference(3);
  stream.ItemList(8, 4, 5);
  stream.Bytes({5})
      .Ints({9})
      .Texts({"Garage"})
      .Ints({5})
      .Texts({"ratio", "items", "letter", "scores", "coins"});
  stream.Bytes({0, 2, 0, 7, 2}).Bytes({6, 3, 7}).Ints({2});
  stream.Ints({0, 0}).Reference(8).Bytes({0xE2, 0x82, 0xAC});  // A double, the list, a euro sign.
  stream.Bytes({15}).Ints({10, 2}).Bytes({7, 1, 0, 2, 0});     // Two 16-bit numbers.
  return stream.Bytes({8, 8}).Ints({250}).End();               // A boxed integer.
}

}  // namespace ks::test::samples
