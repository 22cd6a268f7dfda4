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
    failing_ = operations + step;
    staysBroken_ = afterwards == Afterwards::StaysBroken;
  }
  bool HasFailed() const { return failing_ && operations > *failing_; }
  void Repair() { failing_.reset(); }

  /// Empties every file that was written and not synced since.
  void CutPower() {
    for (const Path& file : std::exchange(unsynced_, {})) files[file].clear();
  }

  bool Exists(const Path& file) override {
    Attempt("find", file);
    return files.contains(file);
  }
  std::size_t Size(const Path& file) override { return Existing("measure", file).size(); }
  std::string Read(const Path& file) override { return Existing("read", file); }
  std::unique_ptr<FileWriter> Open(const Path& file, WriteMode mode) override {
    Attempt("open", file);
    if (mode == WriteMode::New && files.contains(file)) throw FileError("open", file, std::errc::file_exists);
    std::string& content = files[file];
    if (mode == WriteMode::Truncate) content.clear();
    return std::make_unique<Writer>(*this, file);
  }
  void Rename(const Path& from, const Path& to) override {
    files[to] = std::move(Existing("rename", from));
    files.erase(from);
    unsynced_.erase(to);
    if (unsynced_.erase(from) > 0) unsynced_.insert(to);
  }
  void Truncate(const Path& file, std::size_t size) override {
    std::string& content = Existing("truncate", file);
    content.resize(size);
    unsynced_.insert(file);
  }
  void Remove(const Path& file) override {
    Attempt("remove", file);
    files.erase(file);
    unsynced_.erase(file);
  }
  void CreateFolder(const Path& folder) override { Attempt("create", folder); }
  void SyncFolder(const Path& folder) override { Attempt("sync", folder); }

 private:
  class Writer final : public FileWriter {
   public:
    Writer(MemoryFileSystem& disk, Path file) : disk_(disk), file_(std::move(file)) {}

    void Write(std::string_view bytes) override {
      disk_.Attempt("write", file_);
      std::size_t room = disk_.capacity;
      for (const auto& [path, content] : disk_.files) room -= std::min(room, content.size());
      disk_.files[file_] += bytes.substr(0, room);
      disk_.unsynced_.insert(file_);
      if (bytes.size() > room) throw FileError("write", file_, std::errc::no_space_on_device);
    }
    void Sync() override {
      disk_.Attempt("sync", file_);
      disk_.unsynced_.erase(file_);
    }
    void Close() override { disk_.Attempt("close", file_); }

   private:
    MemoryFileSystem& disk_;
    Path file_;
  };

  void Attempt(std::string_view action, const Path& path) {
    const int operation = operations++;
    if (failing_ && (operation == *failing_ || (staysBroken_ && operation > *failing_))) {
      throw FileError(action, path, std::errc::io_error);
    }
  }

  std::string& Existing(std::string_view action, const Path& file) {
    Attempt(action, file);
    const auto found = files.find(file);
    if (found == files.end()) throw FileError(action, file, std::errc::no_such_file_or_directory);
    return found->second;
  }

  std::optional<int> failing_;
  bool staysBroken_ = false;
  std::set<Path> unsynced_;
};

}  // namespace ks::test
