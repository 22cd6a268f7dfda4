/*
 * Stores preferences through an in-memory disk, simulates launches, and checks what comes back,
 * what is written and what is logged. A relaunch saves pending changes and makes the next access
 * load the file anew. Damage is handled at three levels: an unreadable file is set aside, a wrong
 * section is skipped, and a wrong value alone falls back to its default.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "support/memory_file_system.h"

namespace ks::test {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  // The order of these members matters: the redirect refers to the disk, so it is built after it
  // and destroyed before it, and the path is asked for while the redirect is in force.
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
  // Never read back: bytes that are not UTF-8 just must not spoil the file for the other keys.
  Preferences::SetString("garbled", "\xFF");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("count"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("whole"), 1.f);
  // A float without a fraction must not return as an integer, so asking for one gives the default.
  EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("third"), 1.f / 3.f);
  // JSON has no infinity, so the value is not kept and the default is returned.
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
  // Setting an equal value or deleting an absent key does not count as a change, so the second
  // save does not reach the disk.
  EXPECT_EQ(disk.operations, operations);
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedAndKeptAndGivesDefaults) {
  // An empty file, one cut short, and valid JSON whose root is not an object.
  for (const std::string damaged : {"", "{\"integers\": {\"a\": 1", "[]"}) {
    disk.files[file] = damaged;
    Relaunch();
    // Cleared after the relaunch, yet the error is found below: the file is loaded by the first
    // access, not by the relaunch.
    Log::Clear();
    EXPECT_EQ(Preferences::GetInt("a", 7), 7);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(disk.files.at(file.string() + ".damaged"), damaged);
  }
}

TEST_F(PreferencesTest, AWrongValueFallsBackAloneWithAWarningThatNamesIt) {
  // Coins exceeds the 32-bit maximum of 2147483647, Level is not whole, and Sensitivity lies
  // beyond the largest float, about 3.4e38. The valid neighbours in each section must survive.
  disk.files[file] = R"({
    "integers": {"MusicIndex": "five", "YearOfBirth": 1990, "Coins": 3000000000, "Level": 2.5},
    "floats": {"Volume": 0.5, "Sensitivity": 1e39, "Zoom": "near"},
    "strings": {"Consent": "Obtained", "Name": 7, "Flag": null}
  })";
  Relaunch();
  Log::Clear();
  EXPECT_EQ(Preferences::GetInt("YearOfBirth"), 1990);
  EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(Preferences::GetString("Consent"), "Obtained");
  for (const std::string_view wrong : {"integers.MusicIndex", "integers.Coins", "integers.Level",
                                       "floats.Sensitivity", "floats.Zoom", "strings.Name", "strings.Flag"}) {
    const std::string_view key = wrong.substr(wrong.find('.') + 1);
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_EQ(Preferences::GetInt(key, 3), 3) << key;
    // One warning per value, although the key has been asked for twice by now.
    EXPECT_EQ(CountLogged(std::string(wrong)), 1) << wrong;
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_FALSE(disk.files.contains(file.string() + ".damaged"));

  // The next save keeps the others and drops the wrong ones, which then warn no more.
  Relaunch();
  // Nothing was set since loading, so dropping the wrong values must itself count as a change to
  // save.
  EXPECT_THAT(disk.files[file], testing::HasSubstr("\"YearOfBirth\": 1990"));
  EXPECT_THAT(disk.files[file], testing::Not(testing::HasSubstr("MusicIndex")));
  Log::Clear();
  EXPECT_EQ(Preferences::GetString("Consent"), "Obtained");
  EXPECT_FALSE(Logged("back at its default"));
}

TEST_F(PreferencesTest, ASectionOfTheWrongTypeOrNoneLeavesTheOthers) {
  for (const std::string text : {R"({"integers": [1], "strings": {"Consent": "Obtained"}})",
                                 R"({"strings": {"Consent": "Obtained"}})"}) {
    disk.files[file] = text;
    Relaunch();
    EXPECT_EQ(Preferences::GetString("Consent"), "Obtained") << text;
    EXPECT_EQ(Log::ErrorCount(), 0) << text;
    EXPECT_FALSE(disk.files.contains(file.string() + ".damaged")) << text;
    Relaunch();
    EXPECT_THAT(disk.files[file], testing::Not(testing::HasSubstr("[1]"))) << text;
  }
  // The log is not cleared between rounds. Only the first text has a wrong section, and its second
  // launch reads a file already rid of it.
  EXPECT_EQ(CountLogged("integers: expected an object"), 1);
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedOnceAndTriedAgain) {
  Preferences::SetInt("level", 3);
  // Fails from the first operation on, so both saves fail but only one message is logged.
  disk.FailAt(0, MemoryFileSystem::Afterwards::StaysBroken);
  Preferences::Save();
  Preferences::Save();
  EXPECT_EQ(CountLogged("not saved"), 1);
  disk.Repair();
  // No value changed since the failure, so the failed save must have left the change pending.
  Preferences::Save();
  EXPECT_TRUE(disk.files.contains(file));
}

}  // namespace
}  // namespace ks::test
