/*
 * Saves small records through FileData, loads them back and checks what counts as an error. Each
 * record type has a Stored specialisation that names it and hands its fields to a visitor. A name
 * selects the file, so saving twice under one name replaces the first record.
 */
#include "foundation/files/file_data.h"

#include "engine/storage/storage.h"
#include "support/engine_test.h"

namespace ks::foundation {
namespace {

struct Trophy {
  std::string title;
  int year = 0;
};
struct Medal {
  float weight = 0.f;
};

}  // namespace

// An explicit specialisation cannot be written inside the unnamed namespace, which is why that one
// is closed above and opened again below.
template <>
struct Stored<Trophy> {
  static constexpr const char* kName = "Trophy";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& trophy, auto& field) {
    field.Text("title", trophy.title);
    field("year", trophy.year);
  }
};

template <>
struct Stored<Medal> {
  static constexpr const char* kName = "Medal";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& medal, auto& field) { field("weight", medal.weight); }
};

namespace {

using FileDataTest = test::EngineTest;

TEST_F(FileDataTest, AShorterRecordReplacesALongerOneUntilItIsDeleted) {
  // The second record is some 500 characters shorter, so leftovers of the first at the end of the
  // file would spoil the load.
  for (const Trophy& trophy : {Trophy{std::string(500, 'x'), 1}, Trophy{"", 2}}) {
    FileData::Save("shelf", &trophy, {}, true);
    const std::optional<Trophy> loaded = FileData::Load<Trophy>("shelf", true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->title, trophy.title);
    EXPECT_EQ(loaded->year, trophy.year);
  }
  EXPECT_TRUE(Storage::Files().Exists(Storage::PathOf("shelf.gd")));
  // The line break in the pattern keeps it from also matching the second save's line, which goes
  // on with " 2".
  EXPECT_EQ(CountLogged("[FileData] Save Done: shelf\n"), 1);
  EXPECT_EQ(CountLogged("[FileData] Save Done: shelf 2"), 1);

  FileData::Delete("shelf");
  EXPECT_FALSE(FileData::Load<Trophy>("shelf", true));
  EXPECT_TRUE(Logged("[LoadData] Error shelf NOT found"));
  // A missing file is logged but not counted as an error.
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(FileDataTest, ANullRootIsNoErrorButAForeignOneIs) {
  FileData::Save<Trophy>("shelf", nullptr);
  EXPECT_FALSE(FileData::Load<Trophy>("shelf"));
  EXPECT_EQ(Log::ErrorCount(), 0);

  const Medal medal;
  FileData::Save("shelf", &medal);
  EXPECT_FALSE(FileData::Load<Trophy>("shelf"));
  // The file holds a Medal, so reading it as a Trophy gives nothing and one error.
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(FileDataTest, ANameCannotLeadOutOfTheDataFolder) {
  const Medal medal;
  int failures = 0;
  // The refusal arrives through the callback and is not thrown at the caller.
  FileData::Save("../medal", &medal, [&](const std::exception&) { ++failures; });
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace ks::foundation
