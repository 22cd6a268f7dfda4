#include "engine/storage/preferences.h"

#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "support/memory_file_system.h"

namespace ks::test {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  MemoryFileSystem disk;
  Storage::Redirect redirect{disk};
  Path file = Storage::PathOf(Preferences::kFileName);
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossALaunch) {
  Preferences::SetInt("count", INT32_MIN);
  Preferences::SetFloat("whole", 1.f);
  Preferences::SetFloat("third", 1.f / 3.f);
  Preferences::SetFloat("broken", kInfinity);
  Preferences::SetString("name", "\"Zoë\"\n");
  Preferences::SetString("garbled", "\xFF");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("count"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("whole"), 1.f);
  EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("third"), 1.f / 3.f);
  EXPECT_EQ(Preferences::GetFloat("broken", 2.f), 2.f);
  EXPECT_EQ(Preferences::GetString("name"), "\"Zoë\"\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  Relaunch();
  EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(PreferencesTest, SavingWhatDidNotChangeTouchesNoFile) {
  Preferences::SetFloat("volume", 0.5f);
  Preferences::Save();
  const int operations = disk.operations;
  Preferences::SetFloat("volume", 0.5f);
  Preferences::DeleteKey("absent");
  Preferences::Save();
  EXPECT_EQ(disk.operations, operations);
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedAndKeptAndGivesDefaults) {
  for (const std::string damaged : {"", "{\"integers\": {\"a\": 1", "[]",
                                    R"({"integers": {"a": 1, "b": "x"}, "floats": {}, "strings": {}})"}) {
    disk.files[file] = damaged;
    Relaunch();
    Log::Clear();
    EXPECT_EQ(Preferences::GetInt("a", 7), 7);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(disk.files.at(file.string() + ".damaged"), damaged);
  }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedOnceAndTriedAgain) {
  Preferences::SetInt("level", 3);
  disk.FailAt(0, MemoryFileSystem::Afterwards::StaysBroken);
  Preferences::Save();
  Preferences::Save();
  EXPECT_EQ(CountLogged("not saved"), 1);
  disk.Repair();
  Preferences::Save();
  EXPECT_TRUE(disk.files.contains(file));
}

}  // namespace
}  // namespace ks::test
