#include "engine/storage/folder_hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/log.h"

namespace ks::inline engine {
namespace {

/// The lock is the folder's own, so that it needs no file of ours there and works in a read-only folder.
/// A lock by `flock` belongs to the open folder, not to the process: a second hold taken in the same
/// process is refused too.
int LockFolder(const Path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return -errno;
  int locked = 0;
  do {
    locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return descriptor;
  const int cause = errno;
  ::close(descriptor);
  return -cause;
}

/// What a writer that was killed left behind. While the folder is held, nobody else is writing there.
void RemoveLeftoverTemporaries(const Path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!FileSystem::IsTemporary(entry.path()) || entry.is_directory(error)) continue;
    if (std::filesystem::remove(entry.path(), error))
      Log::Info("Removed {}, left by an unfinished save", entry.path().string());
  }
}

}  // namespace

Result<FolderHold> FolderHold::Take(const Path& folder) {
  const int descriptor = LockFolder(folder);
  if (descriptor == -EWOULDBLOCK) {
    std::error_code unknown;
    const Path named = std::filesystem::absolute(folder, unknown).lexically_normal();
    return Error{fmt::format("the game is already running on the data folder {}",
                             (unknown ? folder : named).string())};
  }
  if (descriptor < 0) {
    Log::Warning("Playing without a hold on the data folder {}: {}", folder.string(),
                 std::generic_category().message(-descriptor));
    return FolderHold(-1);
  }
  RemoveLeftoverTemporaries(folder);
  return FolderHold(descriptor);
}

FolderHold::FolderHold(FolderHold&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderHold& FolderHold::operator=(FolderHold&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

// Closing the folder drops the lock.
FolderHold::~FolderHold() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace ks::inline engine
