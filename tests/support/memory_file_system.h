#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/file_system.h"

namespace ks::test {

/// Files in memory that fail on request. To make each operation of a job fail in turn:
///
///     for (int step = 0;; ++step) {
///       MemoryFileSystem disk;
///       disk.FailAt(step);
///       ...run the job, and check what it left in disk.files...
///       if (!disk.HasFailed()) break;
///     }
class MemoryFileSystem final : public FileSystem {
 public:
  /// What happens to the operations after the one that fails.
  enum class Afterwards { Recovers, StaysBroken };

  std::map<Path, std::string> files;
  std::size_t capacity = SIZE_MAX;  ///< Bytes in all files together. A write beyond it stops short and fails.
  int operations = 0;               ///< Attempted so far.

  /// Lets `step` more operations succeed and fails the next.
  void FailAt(int step, Afterwards afterwards = Afterwards::Recovers) {
    failing = operations + step;
    staysBroken = afterwards == Afterwards::StaysBroken;
  }
  bool HasFailed() const { return failing && operations > *failing; }
  void Repair() { failing.reset(); }

  /// Empties every file that was written and not synced since.
  void CutPower() {
    for (const Path& file : std::exchange(unsynced, {})) files[file].clear();
  }

  bool Exists(const Path& file) override {
    Attempt("find", file);
    return files.contains(file);
  }
  std::size_t Size(const Path& file) override { return Existing("measure", file).size(); }
  std::string Read(const Path& file) override { return Existing("read", file); }
  std::unique_ptr<FileWriter> Open(const Path& file, WriteMode mode) override {
    Attempt("open", file);
    std::string& content = files[file];
    if (mode == WriteMode::Truncate) content.clear();
    return std::make_unique<Writer>(*this, file);
  }
  void Rename(const Path& from, const Path& to) override {
    files[to] = std::move(Existing("rename", from));
    files.erase(from);
    unsynced.erase(to);
    if (unsynced.erase(from) > 0) unsynced.insert(to);
  }
  void Remove(const Path& file) override {
    Attempt("remove", file);
    files.erase(file);
    unsynced.erase(file);
  }
  void CreateFolder(const Path& folder) override { Attempt("create", folder); }
  void SyncFolder(const Path& folder) override { Attempt("sync", folder); }

 private:
  class Writer final : public FileWriter {
   public:
    Writer(MemoryFileSystem& disk, Path file) : disk(disk), file(std::move(file)) {}

    void Write(std::string_view bytes) override {
      disk.Attempt("write", file);
      std::size_t room = disk.capacity;
      for (const auto& [path, content] : disk.files) room -= std::min(room, content.size());
      disk.files[file] += bytes.substr(0, room);
      disk.unsynced.insert(file);
      if (bytes.size() > room) throw FileError("write", file, std::errc::no_space_on_device);
    }
    void Sync() override {
      disk.Attempt("sync", file);
      disk.unsynced.erase(file);
    }
    void Close() override { disk.Attempt("close", file); }

   private:
    MemoryFileSystem& disk;
    Path file;
  };

  void Attempt(std::string_view action, const Path& path) {
    const int operation = operations++;
    if (failing && (operation == *failing || (staysBroken && operation > *failing))) {
      throw FileError(action, path, std::errc::io_error);
    }
  }

  std::string& Existing(std::string_view action, const Path& file) {
    Attempt(action, file);
    const auto found = files.find(file);
    if (found == files.end()) throw FileError(action, file, std::errc::no_such_file_or_directory);
    return found->second;
  }

  std::optional<int> failing;
  bool staysBroken = false;
  std::set<Path> unsynced;
};

}  // namespace ks::test
