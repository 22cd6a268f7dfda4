/*
 * Tests the reader and writer of a .NET binary object stream. Garages go through a round trip, one
 * stream is compared byte for byte with a hand-built one, and streams from another writer, cut
 * short or malformed are fed to the reader. Faults in a stream come back as a result with a
 * message, while wrong names or types used by the calling code throw. The stream builder appends
 * records in call order, so the order of the chained calls is the layout itself.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/nrbf/reader.h"
#include "engine/storage/nrbf/records.h"
#include "engine/storage/nrbf/writer.h"
#include "support/nrbf_samples.h"

namespace ks::test::samples {
namespace {

using nrbf::Read;
using nrbf::Write;

/// A garage whose one member comes next.
Stream GarageWith(std::string_view member) {
  // The garage is object 1 and its class sits in library 2, so callers number their own records
  // from 3. The stream is incomplete until they append the member's value.
  return Stream().Library(2, "Any").OneMember(1, "Garage", member);
}

TEST(Nrbf, EverythingSurvivesARoundTrip) {
  const auto read = Read(Write(Garage()), kGarage);
  ASSERT_TRUE(read) << read.Message();
  EXPECT_TRUE(**read == Garage());

  const nrbf::Object& bike = *(*read)->GetObject("favourite");
  // Filled beforehand to show that a null in the object overwrites the variable; the next check
  // shows that an empty text stays distinct from null.
  std::optional<std::string> id = "stale";
  bike.Get("id", id);
  EXPECT_EQ(id, std::nullopt);
  EXPECT_EQ(bike.GetList("parts")->front().AsObject()->Get<std::optional<std::string>>("id"), "");
  // The star looks inside a successful read: a null root is valid and gives no object.
  EXPECT_FALSE(*Read(nrbf::WriteNull(), kGarage));
}

TEST(Nrbf, TheWriterFollowsThePublishedLayoutToTheByte) {
  const Class shelf{"Shelf", "Game", {{"items", ListOf(kItem)}}};
  constexpr std::string_view kListClass = "System.Collections.Generic.List`1[[Item, Base]]";
  Stream expected;
  // Ids come from one counter in the order of first mention: library 2, list 3, library 4, array
  // 5, items 6 and 7, text 8. The enum values embedded in the items continue it with a minus sign,
  // -9 and -10.
  expected.Library(2, "Game").Bytes({5}).Ints({1}).Texts({"Shelf"}).Ints({1}).Texts({"items"});
  expected.Bytes({3}).Texts({kListClass}).Ints({2}).Reference(3);
  expected.Library(4, "Base")
      .Bytes({4})
      .Ints({3})
      .Texts({kListClass})
      .Ints({3})
      .Texts({"_items", "_size", "_version"});
  expected.Bytes({4, 0, 0}).Texts({"Item[]"}).Ints({4}).Bytes({8, 8}).Reference(5).Ints({2, 2});
  expected.Bytes({7})
      .Ints({5})
      .Bytes({0})
      .Ints({1, 2})
      .Bytes({4})
      .Texts({"Item"})
      .Ints({4})
      .Reference(6)
      .Reference(7);
  expected.Bytes({5}).Ints({6}).Texts({"Item"}).Ints({4}).Texts({"id", "paidIn", "_trial", "_secret"});
  expected.Bytes({1, 4, 0, 0}).Texts({"Currency"}).Ints({4}).Bytes({9, 1}).Ints({4}).String(8, "a");
  expected.Bytes({5}).Ints({-9}).Texts({"Currency"}).Ints({1}).Texts({"value__"}).Bytes({0, 8}).Ints({4, 1});
  // The 64-bit _trial is written as two 32-bit halves, low one first, so 0, 256 means 256 * 2^32;
  // the byte after it is _secret.
  expected.Ints({0, 256}).Bytes({1});
  // The second item names object 6 instead of repeating its layout, and its enum value likewise
  // names -9.
  expected.SameClass(7, 6).Bytes({10}).SameClass(-10, -9).Ints({0, 0, 0}).Bytes({0});

  EXPECT_EQ(Write(nrbf::Object(shelf).Set("items", nrbf::List{Item("a"), nrbf::Object(kItem)})),
            expected.End());
}

TEST(Nrbf, InheritedFieldsAreListedPlainlyThenBehindEachBase) {
  const Class racer{"Racer", "Game", kBike, {{"team", nrbf::kString}}};
  std::vector<std::string> names;
  for (const Class::Member& member : racer.Members()) names.push_back(member.name);
  // Plain names run from the class itself up through its bases, then come the names behind a class
  // and a plus sign. The prefix keeps the fields called _trial apart.
  EXPECT_THAT(names, testing::ElementsAre("team", "speed", "parts", "id", "paidIn", "_trial", "Bike+_trial",
                                          "Item+_trial", "Item+_secret"));

  const auto read =
      Read(Stream().Library(2, "Any").OneMember(1, "Bike", "Item+_trial").Bytes({8, 9}).Ints({12, 0}).End(),
           kBike);
  // The stream has only the prefixed name, yet its 12 arrives in the plain member.
  EXPECT_EQ((*read)->Get<int64_t>("_trial"), 12);
}

TEST(Nrbf, ReadsAnotherWritersReferencesNullRunsAndOrder) {
  const auto read = Read(ForeignGarage(), kGarage);
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ((*read)->Get<int32_t>("coins"), 250);
  const nrbf::Object a = nrbf::Object(kItem).Set("id", "a");
  // The first item comes back by reference in the last two places, and the two nulls between must
  // keep their positions.
  EXPECT_TRUE(*(*read)->GetList("items") == (nrbf::List{a, nullptr, nullptr, a, a}));

  Currency paidIn = Currency::Hard;
  (*read)->GetList("items")->front().AsObject()->Get("paidIn", paidIn);
  EXPECT_EQ(paidIn, Currency::Hard) << "a member that the stream lacks keeps its default";
}

TEST(Nrbf, TextThatIsNotUtf8IsMendedOnTheWayInAndOut) {
  // Each bad byte becomes its own U+FFFD. The second text holds a surrogate encoded in three
  // bytes, which UTF-8 forbids, so it gives three.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\xFF\xFE", "\uFFFD\uFFFD"},
      {"Y\xED\xA0\x80U", "Y\uFFFD\uFFFD\uFFFDU"},
      {"ab\xFFz", "ab\uFFFDz"},
  };
  for (const auto& [given, mended] : cases) {
    SCOPED_TRACE(testing::PrintToString(given));
    Log::Clear();
    const auto read = Read(GarageWith("items")
                               .ItemList(3, 4, 1)
                               .ItemArray(4, 1)
                               .OneMember(5, "Item", "id")
                               .String(6, given)
                               .End(),
                           kGarage);
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ((*read)->GetList("items")->front().AsObject()->Get<std::string>("id"), mended);
    // The count is of texts, not of bad sequences: the first case has two of those and still logs
    // 1.
    EXPECT_TRUE(std::ranges::any_of(Log::Recent(), [](const LogLine& line) {
      return Contains(line.text, "Mended texts that were not UTF-8, each bad sequence now U+FFFD: 1");
    }));

    nrbf::Object garage = Garage();
    garage.Set("items", nrbf::List{Item(std::string(given))});
    const std::string written = Write(garage);
    // Every text of the stream as any reader sees it, names included.
    const nrbf::Records records = nrbf::ParseRecords(written, kGarage, {});
    for (const auto& [id, record] : records.byId) EXPECT_TRUE(IsUtf8(record.text)) << id;
    for (const nrbf::Layout& layout : records.layouts) {
      for (const nrbf::Layout::Member& member : layout.members) EXPECT_TRUE(IsUtf8(member.name));
    }
    garage.Set("items", nrbf::List{Item(std::string(mended))});
    // Equal bytes also mean that the length was taken after mending: "ab\xFFz" grows from four
    // bytes to six, as U+FFFD takes three.
    EXPECT_EQ(written, Write(garage));
  }
}

TEST(Nrbf, AStreamCutAtAnyByteIsAnError) {
  for (const std::string& whole : {Write(Garage()), ForeignGarage(), nrbf::WriteNull()}) {
    // From the empty stream to one that lacks only its last byte.
    for (size_t length = 0; length < whole.size(); ++length)
      EXPECT_FALSE(Read(whole.substr(0, length), kGarage)) << length;
  }
}

TEST(Nrbf, HostileStreamsAreRefusedWithTheirReason) {
  Stream nested = GarageWith("unknown");
  // Each garage is the unknown member of the one before, nearly 50,000 deep. Even data that will
  // be ignored has to obey the depth limit, or recursion could exhaust the stack.
  for (int id = 3; id < 50'000; ++id) nested.SameClass(id, 1);

  // Each of 400 items is the same bike, and each of its 400 parts the same item.
  Stream fanOut = GarageWith("items").ItemList(3, 4, 400).ItemArray(4, 400);
  // Some 800 references stand for 400 * 400 = 160,000 parts, so the limit has to count values as
  // they unfold, not records as they are read.
  for (int i = 0; i < 400; ++i) fanOut.Reference(5);
  fanOut.OneMember(5, "Bike", "parts").ItemList(6, 7, 400).ItemArray(7, 400);
  for (int i = 0; i < 400; ++i) fanOut.Reference(8);
  fanOut.OneMember(8, "Item", "id").Bytes({10});

  // Each stream breaks one rule, and the text beside it must occur in the message. A list may
  // claim neither more elements than its array has nor a negative number, and a run of two nulls
  // does not fit an array of one. In the last case a bike's parts are the very list that holds the
  // bike; the depth limit ends that cycle.
  const std::pair<Stream, std::string> cases[] = {
      {GarageWith("favourite").OneMember(3, "Launcher", "command").String(4, "rm"),
       "unexpected class \"Launcher\""},
      {Stream().Library(2, "Any").OneMember(1, "Item", "id").Bytes({10}),
       "the root is not of the expected type"},
      {GarageWith("favourite").OneMember(3, "Item", "id").Bytes({10}),
       "favourite is not of the expected type"},
      {GarageWith("coins").String(3, "many"), "coins is not of the expected type"},
      {GarageWith("coins").Bytes({10}), "coins is not of the expected type"},
      {GarageWith("favourite").Reference(77), "an object that it lacks"},
      {GarageWith("unknown").String(1, "twin"), "share an id"},
      {GarageWith("favourite").SameClass(3, 44), "repeats an unknown class"},
      {GarageWith("favourite"), "ends inside an object"},
      {Stream().OneMember(1, "Garage", "coins"), "never announced"},
      {GarageWith("unknown").Bytes({6}).Ints({3}).Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
       "length is malformed"},
      {GarageWith("items").ItemList(3, 4, 2).ItemArray(4, 1).Bytes({10}), "more elements than it holds"},
      {GarageWith("items").ItemList(3, 4, -1).ItemArray(4, 0), "more elements than it holds"},
      {GarageWith("items").ItemList(3, 4, 1).ItemArray(4, 1).Bytes({13, 2}), "run of nulls is too long"},
      {Stream().Bytes({16}).Ints({1, 100'000'000}).Bytes({14}).Ints({100'000'000}), "too many values"},
      {fanOut, "too many values"},
      {nested, "nested too deeply"},
      {GarageWith("items").ItemList(3, 4, 1).ItemArray(4, 1).OneMember(5, "Bike", "parts").Reference(3),
       "nested too deeply"},
  };
  for (const auto& [stream, reason] : cases) {
    const auto read = Read(stream.End(), kGarage);
    // An accepted stream turns into a word that contains none of the reasons, so it fails with a
    // readable text.
    EXPECT_THAT(read ? "accepted" : read.Message(), testing::HasSubstr(reason));
  }
  // The one-byte id is charged at each use, and three uses exceed a budget of two.
  EXPECT_FALSE(Read(ForeignGarage(), kGarage, {.textBytes = 2})) << "one text, but used three times";
}

TEST(Nrbf, AWrongNameOrTypeInOurOwnCodeThrows) {
  nrbf::Object garage = Garage();
  // No conversion is attempted: an unknown name, a float for an integer, a list of the wrong class
  // and even a wider integer on reading all throw.
  EXPECT_THROW(garage.Set("cash", 1), std::logic_error);
  EXPECT_THROW(garage.Set("coins", 1.f), std::logic_error);
  EXPECT_THROW(garage.Set("items", nrbf::List{Garage()}), std::logic_error);
  EXPECT_THROW(garage.Get<int64_t>("coins"), std::logic_error);
}

}  // namespace
}  // namespace ks::test::samples
