#include "engine/storage/file_system.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace ks::inline engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
/// Names taken by other programs, or left by a killed one with this process's number, that are tried past.
constexpr int kTemporaryNamesTried = 100;

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : Path("."); }

class FileKindCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "Not a regular file"; }
};

/// A name that no other process uses, nor this one twice: "save.tmp-1234-7".
Path TemporaryName(const Path& file) {
  static std::atomic<unsigned> made{0};
  return Path(file) += fmt::format("{}-{}-{}", kTemporaryMark, ::getpid(), made++);
}

}  // namespace

FileError::FileError(std::string_view action, const Path& path, std::errc cause)
    : FileError(action, path, std::make_error_code(cause)) {}

FileError::FileError(std::string_view action, const Path& path, std::error_code cause)
    : std::system_error(cause, "Cannot " + std::string(action) + " " + path.string()) {}

std::error_code NotARegularFile() {
  static const FileKindCategory category;
  return {1, category};
}

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  CreateFolder(FolderOf(file));
  Path temporary;
  std::unique_ptr<FileWriter> writer;
  for (int tried = 0; !writer; ++tried) {
    temporary = TemporaryName(file);
    try {
      writer = Open(temporary, WriteMode::New);
    } catch (const FileError& error) {
      if (error.code() != std::errc::file_exists || tried + 1 == kTemporaryNamesTried) throw;
    }
  }
  try {
    writer->Write(bytes);
    writer->Sync();
    writer->Close();
    Rename(temporary, file);
  } catch (const FileError&) {
    writer.reset();
    try {
      Remove(temporary);
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch)
      // The first failure is the one to report; the next launch clears what is left over.
    }
    throw;
  }
  SyncFolder(FolderOf(file));
}

bool FileSystem::IsTemporary(const Path& file) {
  // Only the whole pattern counts: a player who names a folder of their own for the data may keep a
  // "notes.tmp" there, which is none of ours to remove.
  const std::string name = file.filename().string();
  const std::size_t mark = name.rfind(fmt::format("{}-", kTemporaryMark));
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view numbers = std::string_view(name).substr(mark + kTemporaryMark.size() + 1);
  const std::size_t dash = numbers.find('-');
  const auto digits = [](std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(numbers.substr(0, dash)) &&
         digits(numbers.substr(dash + 1));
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
