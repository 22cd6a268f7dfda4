/*
 * Picks the file system in use and builds paths in the data folder.
 */
#include "engine/storage/storage.h"

#include <algorithm>
#include <utility>

#include "engine/scene/engine.h"

namespace ks::inline engine {
namespace {

FileSystem* redirected = nullptr;

}  // namespace

FileSystem& Storage::Files() { return redirected ? *redirected : Disk(); }

Path Storage::PathOf(std::string_view fileName) {
  const Path name(fileName);
  // Joined by /, an absolute name would replace the data folder.
  if (name.is_absolute() || std::ranges::find(name, "..") != name.end()) {
    throw FileError("use the name", name, std::errc::invalid_argument);
  }
  return Engine::Settings().dataFolder / name;
}

// Redirects nest: each restores its predecessor, so they must end in reverse order.
Storage::Redirect::Redirect(FileSystem& files) : previous_(std::exchange(redirected, &files)) {}

Storage::Redirect::~Redirect() { redirected = previous_; }

}  // namespace ks::inline engine
