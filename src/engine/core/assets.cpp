/*
 * Locates the asset folder and moves whole files to and from byte strings. Asset paths go through
 * PathOf, which joins them to that folder, while ReadWholeFile and WriteWholeFile take a path as
 * given. A failure comes back as an Error with the system's reason, which Require turns into an
 * AssetError.
 */
#include "engine/core/assets.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace ks::inline engine {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Beside the game in a build, one folder up for tests and bakers, and under share/ once installed.
fs::path FindAssetFolder() {
  std::error_code ignored;
  // If the link can't be read, this is empty and the candidates are tried against the working
  // directory.
  const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  for (const char* candidate : {"assets", "../share/kickstand/assets", "../assets"}) {
    if (fs::is_directory(home / candidate, ignored)) return (home / candidate).lexically_normal();
  }
  return home / "assets";
}

// Reads errno, so call it straight after the failed operation.
Error LastError(std::string_view action, const std::string& path) {
  return {fmt::format("cannot {} {}: {}", action, path, std::strerror(errno))};
}

}  // namespace

std::string Assets::PathOf(std::string_view relativePath) {
  // Searched for on the first call and then kept. An absolute `relativePath` would replace the
  // folder, not join it.
  static const fs::path folder = FindAssetFolder();
  return folder / relativePath;
}

bool Assets::Exists(std::string_view relativePath) {
  std::error_code ignored;
  return fs::is_regular_file(PathOf(relativePath), ignored);
}

Result<std::string> Assets::Read(std::string_view relativePath) {
  return ReadWholeFile(PathOf(relativePath));
}

std::string Assets::Require(std::string_view relativePath) {
  Result<std::string> bytes = Read(relativePath);
  if (!bytes) throw AssetError(bytes.Message());
  return std::move(*bytes);
}

Result<std::string> ReadWholeFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return LastError("read", path);
  std::string bytes;
  char block[1 << 16];
  size_t count = 0;
  do {  // A short read means the end, or an error: read no further after either.
    // A file of exactly 65536 bytes takes a second read, which returns 0 and ends the loop.
    count = std::fread(block, 1, sizeof block, file.get());
    bytes.append(block, count);
  } while (count == sizeof block);
  if (std::ferror(file.get())) return LastError("read", path);
  return bytes;
}

Result<> WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  // An error here can be ignored: if the folder is really missing, fopen fails and is reported.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  const File file(std::fopen(path.c_str(), "wb"), std::fclose);
  // Flushed here because the deleter drops the result of fclose, and with it a late write error.
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    return LastError("write", path);
  }
  return {};
}

}  // namespace ks::inline engine
