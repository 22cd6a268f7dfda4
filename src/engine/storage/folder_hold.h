#pragma once

#include "engine/core/result.h"
#include "engine/storage/file_system.h"

namespace ks::inline engine {

/// A data folder's claim by one running program, so that two games never write one save over the other. The
/// system drops it with the process, so a crash or a kill leaves the folder free for the next launch.
class FolderHold {
 public:
  /// Fails, naming the folder, while another program holds it. Take it before anything of the folder is read.
  /// A holder owns the folder, so it clears the temporaries that killed writers left there. Where the system
  /// cannot hold a folder at all, it warns and the game plays on without the hold.
  static Result<FolderHold> Take(const Path& folder);

  FolderHold(FolderHold&& other) noexcept;
  FolderHold& operator=(FolderHold&& other) noexcept;
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  ~FolderHold();

 private:
  explicit FolderHold(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;  ///< The folder itself, opened and locked; -1 for none.
};

}  // namespace ks::inline engine
