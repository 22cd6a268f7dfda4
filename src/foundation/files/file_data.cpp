/*
 * Carries out the disk side of saving, loading, deleting and setting aside records. Each operation
 * hands its work to Attempt, which resolves the path and turns an exception into a log line and a
 * false result. Save and Load in the header convert between records and nrbf objects around Write
 * and Read.
 */
#include "foundation/files/file_data.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/nrbf/reader.h"
#include "engine/storage/nrbf/writer.h"
#include "engine/storage/storage.h"

namespace ks::foundation {
namespace {

/// Runs `work(path)`. A full disk or a damaged file is no bug of ours, so it is logged as a plain error.
template <class Work>
bool Attempt(std::string_view fileName, const FileData::ErrorCallback& onError, Work work) {
  try {
    work(Storage::PathOf(fmt::format("{}.gd", fileName)));
    return true;
  } catch (const std::exception& failure) {
    Log::Error("[FileData] {}: {}", fileName, failure.what());
    if (onError) onError(failure);
    return false;
  }
}

}  // namespace

void FileData::Write(std::string_view fileName, const std::optional<nrbf::Object>& root,
                     const ErrorCallback& onError, bool debugLog) {
  Attempt(fileName, onError, [&](const Path& path) {
    // Must be checked before Replace creates the file: the time is logged only when an earlier
    // save was there.
    const bool logTime = debugLog && Storage::Files().Exists(path);
    Storage::Files().Replace(path, root ? nrbf::Write(*root) : nrbf::WriteNull());
    if (!debugLog) return;
    const std::string when = logTime ? Time::Now().Format(" yyyy-MM-dd HH:mm:ss") : "";
    Log::Info("[FileData] Save Done: {}{}\n{}", fileName, when, path.string());
  });
}

void FileData::Read(std::string_view fileName, const nrbf::Class& rootClass,
                    const std::function<void(const nrbf::Object&)>& take, bool debugLog) {
  Attempt(fileName, {}, [&](const Path& path) {
    if (!Storage::Files().Exists(path)) {
      if (debugLog) Log::Warning("[LoadData] Error {} NOT found", fileName);
      return;
    }
    const auto root = nrbf::Read(Storage::Files().Read(path), rootClass);
    // A failed parse is thrown so that Attempt logs it. A file that holds a stored null parses
    // well but skips `take`, so Load returns none without an error.
    if (!root) throw std::runtime_error(root.Message());
    if (*root) take(**root);
    if (debugLog) Log::Info("[LoadData] Done: {}", fileName);
  });
}

void FileData::Delete(std::string_view fileName) {
  Attempt(fileName, {}, [](const Path& path) { Storage::Files().Remove(path); });
}

bool FileData::SetAside(std::string_view fileName, const ErrorCallback& onError) {
  // A missing file counts as success; only an exception gives false.
  return Attempt(fileName, onError, [](const Path& path) {
    if (Storage::Files().Exists(path)) Storage::Files().SetAsideDamaged(path);
  });
}

}  // namespace ks::foundation
