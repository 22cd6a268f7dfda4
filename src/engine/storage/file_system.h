#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace ks::inline engine {

using Path = std::filesystem::path;

/// A file operation failed. The message reads "Cannot write /some/file: No space left on device".
class FileError : public std::system_error {
 public:
  FileError(std::string_view action, const Path& path, std::errc cause);
  FileError(std::string_view action, const Path& path, std::error_code cause);
};

/// The cause that a file system gives for a pipe, a device or a folder in the place of one of our files. It
/// is never opened: reading a pipe would wait for a writer that may never come.
std::error_code NotARegularFile();

/// A file open for writing. Dropping it closes it unchecked, so call `Close` when the content matters.
class FileWriter {
 public:
  virtual ~FileWriter() = default;

  virtual void Write(std::string_view bytes) = 0;
  /// Returns once what was written would survive a power cut.
  virtual void Sync() = 0;
  virtual void Close() = 0;
};

/// The file operations that the game needs, small enough for a test to make each one fail.
/// Every failure throws `FileError`.
class FileSystem {
 public:
  /// `New` fails if there is anything under the name, and so never writes through a link.
  enum class WriteMode : std::uint8_t { Truncate, Append, New };

  /// A longer file is an error to read: none of ours comes near it.
  static constexpr std::size_t kLargestFile = std::size_t{32} << 20;

  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& file) = 0;
  virtual std::size_t Size(const Path& file) = 0;
  /// Reads and writes regular files only. Anything else fails at once, a pipe or a device with
  /// `NotARegularFile`.
  virtual std::string Read(const Path& file) = 0;
  /// Creates the file when it is missing.
  virtual std::unique_ptr<FileWriter> Open(const Path& file, WriteMode mode) = 0;
  /// Takes the place of `to` in one step.
  virtual void Rename(const Path& from, const Path& to) = 0;
  /// Cuts the file to its first `size` bytes. It needs no room on the disk, so it works on a full one.
  virtual void Truncate(const Path& file, std::size_t size) = 0;
  /// A missing file is no error.
  virtual void Remove(const Path& file) = 0;
  /// Creates the folder and those above it, as far as they are missing.
  virtual void CreateFolder(const Path& folder) = 0;
  /// Makes the folder's renames survive a power cut.
  virtual void SyncFolder(const Path& folder) = 0;

  /// Gives the file this content, creating its folder if need be. Whatever fails, and whenever the
  /// power goes, the file holds all of its old content or all of the new. The new content is written to a
  /// temporary of this call's own, so no other writer, nor what a killed one left, can cut it.
  void Replace(const Path& file, std::string_view bytes);
  /// Whether the file is named as the temporaries that `Replace` writes are: "save.gd.tmp-1234-7".
  static bool IsTemporary(const Path& file);
  /// Adds to the end of the file, creating it and its folder if need be. For logs: it does not sync. When it
  /// fails, on a full disk too, the file is cut back to what it held, so it never ends in a fragment; only a
  /// kill or a power cut in the middle can leave one.
  void Append(const Path& file, std::string_view bytes);
  /// Copies that `SetAsideDamaged` keeps of each file, the newest first.
  static constexpr int kKeptDamagedCopies = 3;

  /// Moves a file that could not be understood out of harm's way, to its name plus ".damaged". No kept copy
  /// is overwritten: the older ones move on to ".damaged.1", ".damaged.2" and so on, and only when all
  /// `kKeptDamagedCopies` are there is the oldest dropped. Logs which copy was kept and which dropped.
  void SetAsideDamaged(const Path& file);
};

/// The machine's own files.
FileSystem& Disk();

/// Reads a file that the player named, such as one given on the command line, which may also be a pipe.
std::string ReadNamedFile(const Path& file);

}  // namespace ks::inline engine
