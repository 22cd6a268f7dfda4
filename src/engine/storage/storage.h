#pragma once

#include <string_view>

#include "engine/storage/file_system.h"

namespace ks::inline engine {

/// The player's files: `Storage::Files().Replace(Storage::PathOf("game.gd"), bytes)`.
class Storage {
 public:
  /// The disk, unless it is redirected.
  static FileSystem& Files();
  /// A file in the running engine's data folder. A name that would lead out of it throws FileError.
  static Path PathOf(std::string_view fileName);

  /// While one lives, also across launches, `Files()` is another file system.
  class Redirect {
   public:
    explicit Redirect(FileSystem& files);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

   private:
    FileSystem* previous_;
  };
};

}  // namespace ks::inline engine
