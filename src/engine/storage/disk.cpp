#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/storage/file_system.h"

namespace ks::inline engine {
namespace {

/// Runs a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(std::string_view action, const Path& path, Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw FileError(action, path, std::errc{errno});
  }
}

/// What a file may be to be opened.
enum class Kind : std::uint8_t { Regular, Any };

constexpr mode_t kPermissions = 0644;

/// Opening a pipe waits for a program at its other end, maybe for ever: a regular file is opened without
/// waiting, which a pipe's writing end refuses with ENXIO, and whatever else it turns out to be is closed
/// again.
int OpenDescriptor(const Path& path, int flags, Kind kind) {
  const int waiting = kind == Kind::Regular ? O_NONBLOCK : 0;
  const int descriptor = Checked("open", path, [&] {
    const int opened = ::open(path.c_str(), flags | waiting | O_CLOEXEC, kPermissions);
    if (opened < 0 && errno == ENXIO && kind == Kind::Regular)
      throw FileError("open", path, NotARegularFile());
    return opened;
  });
  struct stat status{};
  if (kind == Kind::Regular && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(descriptor);
    throw FileError("open", path, NotARegularFile());
  }
  // O_NONBLOCK changes nothing for a regular file, whose reads and writes never wait on another program.
  return descriptor;
}

class OpenFile final : public FileWriter {
 public:
  OpenFile(Path file, int flags, Kind kind = Kind::Regular)
      : path_(std::move(file)), descriptor_(OpenDescriptor(path_, flags, kind)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() override {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 1 << 16> block{};
    while (const ssize_t count =
               Checked("read", path_, [&] { return ::read(descriptor_, block.data(), block.size()); })) {
      bytes.append(block.data(), static_cast<std::size_t>(count));
      if (bytes.size() > FileSystem::kLargestFile) throw FileError("read", path_, std::errc::file_too_large);
    }
    return bytes;
  }

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count =
          Checked("write", path_, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Sync() override {
    // Some file systems cannot sync a folder, and say so with EINVAL: there is nothing to wait for.
    Checked("sync", path_, [&] { return ::fsync(descriptor_) == 0 || errno == EINVAL ? 0 : -1; });
  }

  void Close() override {
    // Never tried twice: the descriptor is gone even when closing fails.
    if (::close(std::exchange(descriptor_, -1)) != 0) throw FileError("close", path_, std::errc{errno});
  }

 private:
  Path path_;
  int descriptor_;
};

class DiskFileSystem final : public FileSystem {
 public:
  bool Exists(const Path& file) override {
    if (::access(file.c_str(), F_OK) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw FileError("find", file, std::errc{errno});
  }

  std::size_t Size(const Path& file) override {
    struct stat status{};
    Checked("measure", file, [&] { return ::stat(file.c_str(), &status); });
    return static_cast<std::size_t>(status.st_size);
  }

  std::string Read(const Path& file) override { return OpenFile(file, O_RDONLY).ReadAll(); }

  std::unique_ptr<FileWriter> Open(const Path& file, WriteMode mode) override {
    constexpr auto kModeFlags = [](WriteMode mode) {
      switch (mode) {
        case WriteMode::Truncate: return O_TRUNC;
        case WriteMode::Append: return O_APPEND;
        case WriteMode::New: return O_EXCL;
      }
      return O_EXCL;
    };
    return std::make_unique<OpenFile>(file, O_WRONLY | O_CREAT | kModeFlags(mode));
  }

  void Rename(const Path& from, const Path& to) override {
    Checked("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
  }

  void Truncate(const Path& file, std::size_t size) override {
    Checked("truncate", file, [&] { return ::truncate(file.c_str(), static_cast<off_t>(size)); });
  }

  void Remove(const Path& file) override {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) throw FileError("remove", file, std::errc{errno});
  }

  void CreateFolder(const Path& folder) override {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError("create", folder, std::errc{error.value()});
  }

  void SyncFolder(const Path& folder) override { OpenFile(folder, O_RDONLY | O_DIRECTORY, Kind::Any).Sync(); }
};

}  // namespace

FileSystem& Disk() {
  static DiskFileSystem disk;
  return disk;
}

std::string ReadNamedFile(const Path& file) { return OpenFile(file, O_RDONLY, Kind::Any).ReadAll(); }

}  // namespace ks::inline engine
