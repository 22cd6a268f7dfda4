/*
 * Passes each file operation on to the real disk and keeps a running count of the renames, so that
 * a benchmark can subtract an earlier reading to get the saves made in between.
 */
#pragma once

#include "engine/storage/file_system.h"

namespace ks::bench {

/// The disk, counting the files that the game replaces: each save ends in one rename.
class CountedFiles : public FileSystem {
 public:
  int renames = 0;

  bool Exists(const Path& file) override { return Disk().Exists(file); }
  std::size_t Size(const Path& file) override { return Disk().Size(file); }
  std::string Read(const Path& file) override { return Disk().Read(file); }
  std::unique_ptr<FileWriter> Open(const Path& file, WriteMode mode) override {
    return Disk().Open(file, mode);
  }
  void Rename(const Path& from, const Path& to) override {
    // The disk goes first, so a rename that throws is not counted.
    Disk().Rename(from, to);
    ++renames;
  }
  void Truncate(const Path& file, std::size_t size) override { Disk().Truncate(file, size); }
  void Remove(const Path& file) override { Disk().Remove(file); }
  void CreateFolder(const Path& folder) override { Disk().CreateFolder(folder); }
  void SyncFolder(const Path& folder) override { Disk().SyncFolder(folder); }
};

}  // namespace ks::bench
