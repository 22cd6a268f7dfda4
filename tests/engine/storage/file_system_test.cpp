/*
 * Checks that file operations keep their promises when the disk fails. Most tests use an in-memory
 * disk and repeat one operation with the failure placed at step 0, 1, 2 and so on, until a run
 * ends without meeting it; that way each step gets its turn without the test knowing how many
 * there are. The last tests use real files, devices and a pipe.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "support/memory_file_system.h"

namespace ks::test {
namespace {

using Afterwards = MemoryFileSystem::Afterwards;

TEST(FileReplacement, LeavesTheOldContentOrTheNewWhicheverOperationFails) {
  for (const Afterwards afterwards : {Afterwards::Recovers, Afterwards::StaysBroken}) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE(step);
      MemoryFileSystem disk;
      disk.files["data/save"] = "the old content";
      disk.FailAt(step, afterwards);
      bool reported = false;
      try {
        disk.Replace("data/save", "new");
      } catch (const FileError&) {
        reported = true;
      }
      // The content is judged after the power cut, so a replacement that reported success must
      // have outlasted it.
      disk.CutPower();
      EXPECT_EQ(reported, disk.HasFailed());
      // After a reported failure either whole content will do, but no mixture or empty file.
      // Without a report both alternatives are "new", so the old content fails the test.
      EXPECT_THAT(disk.files["data/save"], testing::AnyOf("new", reported ? "the old content" : "new"));
      // A disk that works again must let the temporary be removed; one that stays broken cannot
      // delete it, so there a leftover is allowed.
      EXPECT_TRUE(disk.files.size() == 1 || afterwards == Afterwards::StaysBroken)
          << "a temporary file is left";
      // No failure was met, so the step lies past the operation's last one and every earlier step
      // has been tried.
      if (!reported) break;
    }
  }
}

// Another program writing the same file, or what a killed writer left, never cuts what is renamed into place.
TEST(FileReplacement, WritesThroughATemporaryOfItsOwn) {
  MemoryFileSystem disk;
  disk.files["save"] = "old";
  disk.files["save.tmp"] = "another writer's";
  disk.Replace("save", "new");
  // The match is exact: the other writer's file is untouched and no third file remains.
  EXPECT_THAT(disk.files, testing::ElementsAre(testing::Pair("save", "new"),
                                               testing::Pair("save.tmp", "another writer's")));
}

// The holder of a data folder removes the leftovers of killed writers, and nothing of the player's.
TEST(FileReplacement, TellsItsTemporariesFromThePlayersFiles) {
  // A temporary's name ends in ".tmp-", digits, a dash and digits, with something before it. A
  // missing number, a third number, a further extension or an empty stem makes it a player's file,
  // which must not be deleted.
  const std::pair<std::string_view, bool> cases[] = {
      {"org.kickstand.game.gd.tmp-1234-0", true},
      {"folder/preferences.json.tmp-7-12", true},
      {"notes.tmp", false},
      {"org.kickstand.game.gd.tmp", false},
      {"draft.tmp-old.txt", false},
      {"shot.png.tmp-12-3.png", false},
      {"save.tmp-12-", false},
      {"save.tmp--3", false},
      {".tmp-1-2", false},
      {"save.tmp-1-2-3", false},
  };
  for (const auto& [name, temporary] : cases) EXPECT_EQ(FileSystem::IsTemporary(name), temporary) << name;
}

// Stricter than a replacement: once a failure is reported, only the old content is accepted, so
// bytes already added have to be taken back.
TEST(FileAppend, AddsAllOfTheBytesOrNoneWhicheverOperationFails) {
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    MemoryFileSystem disk;
    disk.files["log"] = "old\n";
    disk.FailAt(step);
    bool reported = false;
    try {
      disk.Append("log", "new\n");
    } catch (const FileError&) {
      reported = true;
    }
    EXPECT_EQ(reported, disk.HasFailed());
    EXPECT_EQ(disk.files["log"], reported ? "old\n" : "old\nnew\n");
    if (!reported) break;
  }
}

// A replacement that does not fit keeps the old file and leaves no temporary; an append adds no fragment.
TEST(FileSystem, AFullDiskKeepsWhatWasThere) {
  const std::function<void(FileSystem&)> writes[] = {
      [](FileSystem& disk) { disk.Replace("file", "new\n"); },
      [](FileSystem& disk) { disk.Append("file", "longer\n"); },
  };
  for (const auto& write : writes) {
    MemoryFileSystem disk;
    disk.files["file"] = "old\n";
    // The old file takes four of the six bytes. Neither the four-byte temporary nor the seven-byte
    // line fits, yet two bytes are free, so a fragment could be left behind if nobody cleaned up.
    disk.capacity = 6;
    EXPECT_THAT([&] { write(disk); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("No space left")));
    EXPECT_THAT(disk.files, testing::ElementsAre(testing::Pair("file", "old\n")));
  }
}

int CountLogged(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(
      Log::Recent(), [text](const LogLine& line) { return Contains(line.text, text); }));
}

TEST(FileSystem, DamagedFilesAreEachKeptAndOnlyTheOldestIsDropped) {
  constexpr int kKept = FileSystem::kKeptDamagedCopies;
  static_assert(kKept >= 3, "the gap below needs a copy beyond it");
  const auto copy = [](int age) {
    return Path(age == 0 ? "save.damaged" : fmt::format("save.damaged.{}", age));
  };
  MemoryFileSystem disk;
  Log::Clear();
  // Two more files than are kept, so exactly the last two rounds each drop a copy. With three
  // kept, contents 1 to 5 leave 5, 4 and 3, newest first.
  for (int n = 1; n <= kKept + 2; ++n) {
    disk.files["save"] = ToText(n);
    disk.SetAsideDamaged("save");
  }
  std::map<Path, std::string> kept;
  for (int age = 0; age < kKept; ++age) kept[copy(age)] = ToText(kKept + 2 - age);
  EXPECT_EQ(disk.files, kept);
  EXPECT_EQ(CountLogged("Kept the damaged file as save.damaged"), kKept + 2);
  EXPECT_EQ(CountLogged(fmt::format("Dropped {}, the oldest kept copy", copy(kKept - 1).string())), 2);

  // The player removed a copy: the newer ones fill its place, and the older ones stay.
  disk.files.erase(copy(1));
  disk.files["save"] = "next";
  disk.SetAsideDamaged("save");
  // Shifting stops at the gap: the newest copy moves from age 0 to age 1, "next" takes age 0, and
  // older copies keep their names. Nothing is dropped, so the count of drops below stays at 2.
  kept[copy(1)] = std::exchange(kept[copy(0)], "next");
  EXPECT_EQ(disk.files, kept);
  EXPECT_EQ(CountLogged("Dropped"), 2);

  // Whichever operation fails, no content is lost but the oldest copy's.
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    MemoryFileSystem failing;
    failing.files = kept;
    failing.files["save"] = "last";
    const std::map<Path, std::string> before = failing.files;
    failing.FailAt(step);
    try {
      failing.SetAsideDamaged("save");
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): what it left is checked below.
    }
    for (const auto& [path, content] : before) {
      // The oldest copy is the one that may go. The others are looked up by content, not by path,
      // since a failure midway may leave them under either name.
      if (path == copy(kKept - 1)) continue;
      EXPECT_TRUE(
          std::ranges::any_of(failing.files, [&](const auto& file) { return file.second == content; }))
          << content << " was lost";
    }
    if (!failing.HasFailed()) break;
  }
}

using DiskTest = EngineTest;

TEST_F(DiskTest, ReplacesAppendsAndRemovesRealFiles) {
  const Path file = Storage::PathOf("new/folder/file");
  const std::string large(200'000, '\0');
  Disk().Replace(file, large);
  EXPECT_EQ(Disk().Read(file), large);
  // Much shorter than what it replaces, so any tail of the old content would show in the read and
  // in the size of 7.
  Disk().Replace(file, "short");
  Disk().Append(file, "er");
  EXPECT_EQ(Disk().Read(file), "shorter");
  EXPECT_EQ(Disk().Size(file), 7u);
  Disk().Remove(file);
  // Removing a file that is already gone is no error.
  Disk().Remove(file);
  EXPECT_FALSE(Disk().Exists(file));
}

TEST_F(DiskTest, FailuresAreReported) {
  EXPECT_THROW(Disk().Read(Storage::PathOf("missing")), FileError);
  EXPECT_THROW(Disk().Read(DataFolder()), FileError);
  EXPECT_THROW(ReadNamedFile("/dev/zero"), FileError) << "an endless file";
  EXPECT_THROW(Disk().Append("/dev/full", "x"), FileError);
  // The first ".." only undoes "bikes"; the second would leave the data folder.
  EXPECT_THROW(Storage::PathOf("bikes/../../outside"), FileError);
  EXPECT_THROW(Storage::PathOf("/outside"), FileError);
}

// Opening a pipe would wait for a program at its other end, which may never come.
TEST_F(DiskTest, OnlyAFileNamedByThePlayerMayBeAPipe) {
  const Path pipe = Storage::PathOf("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto refused =
      testing::Throws<FileError>(testing::Property(&FileError::code, testing::Eq(NotARegularFile())));
  EXPECT_THAT([&] { Disk().Read(pipe); }, refused);
  EXPECT_THAT([&] { Disk().Append(pipe, "line"); }, refused);
  EXPECT_THAT([&] { Disk().Read("/dev/zero"); }, refused);

  // Opening a pipe for writing blocks until a reader opens it, so the writer needs its own thread.
  // It borrows the path by reference and is joined before that goes away.
  std::thread writer([&] { std::ofstream(pipe) << "given"; });
  EXPECT_EQ(ReadNamedFile(pipe), "given");
  writer.join();
}

}  // namespace
}  // namespace ks::test
