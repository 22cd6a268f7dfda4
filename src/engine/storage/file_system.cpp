#include "engine/storage/file_system.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace ks::inline engine {
namespace {

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : Path("."); }

}  // namespace

FileError::FileError(std::string_view action, const Path& path, std::errc cause)
    : std::system_error(std::make_error_code(cause), "Cannot " + std::string(action) + " " + path.string()) {}

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  const Path temporary = Path(file) += ".tmp";
  CreateFolder(FolderOf(file));
  try {
    const std::unique_ptr<FileWriter> writer = Open(temporary, WriteMode::Truncate);
    writer->Write(bytes);
    writer->Sync();
    writer->Close();
    Rename(temporary, file);
  } catch (const FileError&) {
    try {
      Remove(temporary);
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch)
      // The first failure is the one to report, and the next attempt overwrites the leftover.
    }
    throw;
  }
  SyncFolder(FolderOf(file));
}

void FileSystem::Append(const Path& file, std::string_view bytes) {
  CreateFolder(FolderOf(file));
  const std::unique_ptr<FileWriter> writer = Open(file, WriteMode::Append);
  const std::size_t before = Size(file);
  try {
    writer->Write(bytes);
    writer->Close();
  } catch (const FileError&) {
    try {
      Truncate(file, before);
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch)
      // The first failure is the one to report; a reader of the file drops what is left of the bytes.
    }
    throw;
  }
}

void FileSystem::SetAsideDamaged(const Path& file) {
  const auto copy = [&file](int age) {
    return Path(file) += age == 0 ? std::string(".damaged") : fmt::format(".damaged.{}", age);
  };
  // Only the copies before the first free place move on, so a gap that the player made loses nothing.
  int firstFree = 0;
  while (firstFree < kKeptDamagedCopies && Exists(copy(firstFree))) ++firstFree;
  if (firstFree == kKeptDamagedCopies) {
    firstFree = kKeptDamagedCopies - 1;
    Remove(copy(firstFree));
    Log::Warning("Dropped {}, the oldest kept copy of a damaged file", copy(firstFree).string());
  }
  for (int age = firstFree; age > 0; --age) Rename(copy(age - 1), copy(age));
  Rename(file, copy(0));
  Log::Warning("Kept the damaged file as {}", copy(0).string());
}

}  // namespace ks::inline engine
