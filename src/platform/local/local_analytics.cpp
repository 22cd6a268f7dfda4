/*
 * Turns each record into one JSON line, appends it to a file of bounded size and keeps the latest
 * records in memory. Events, user properties and exceptions are dropped until collection is
 * enabled, while Write itself takes a record regardless. A line goes from ToLine to AppendLine,
 * which first sees that the file ends in a whole line and then appends, or rewrites the file with
 * its newest lines. A FileError on the way ends in Write.
 */
#include "platform/local/local_analytics.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/storage.h"
#include "platform/local/pump.h"
#include "platform/task_result.h"

namespace ks::platform {
namespace {

using Failure = AnalyticsSettings::Failure;
using Kind = AnalyticsRecord::Kind;

constexpr size_t kRecentRecords = 1000;

std::string ToLine(const AnalyticsRecord& record) {
  Json parameters = Json::Object();
  for (const auto& [name, value] : record.parameters)
    parameters.Set(name, std::visit([](const auto& plain) { return Json(plain); }, value));

  Json line = Json::Object();
  line.Set("time", Time::Now().Format("yyyy-MM-ddTHH:mm:ss"));
  line.Set("kind", ToText(record.kind));
  line.Set("name", record.name);
  line.Set("parameters", std::move(parameters));
  return line.Dump() + '\n';
}

/// The whole lines within the last `size` bytes.
std::string_view LastLines(std::string_view text, size_t size) {
  if (text.size() <= size) return text;
  // The search starts one byte before the window, so a line that begins exactly at its edge still
  // counts as whole. With "ab\ncd\n" and a size of 3 it starts at index 2, finds the break there
  // and returns "cd\n".
  const size_t lineEnd = text.find('\n', text.size() - size - 1);
  return lineEnd == text.npos ? std::string_view() : text.substr(lineEnd + 1);
}

/// Reads what the log holds. A pipe or a folder in its place is set aside, and the log starts again.
std::string ReadLog(FileSystem& files, const Path& file) {
  try {
    return files.Read(file);
  } catch (const FileError& error) {
    // Other file errors go on to Write, which gives up the line but not the log.
    if (error.code() != NotARegularFile()) throw;
    Log::Warning("The analytics log starts again: {}", error.what());
    files.SetAsideDamaged(file);
    return {};
  }
}

/// A kill in the middle of a line leaves its start, which the next line would run into.
void DropCutOffLine(FileSystem& files, const Path& file) {
  if (!files.Exists(file)) return;
  const std::string text = ReadLog(files, file);
  if (text.empty() || text.ends_with('\n')) return;
  const size_t lineEnd = text.rfind('\n');
  // "a\nbc" is cut to 2 bytes. Without a break the whole text is one unfinished line, and nothing
  // of it stays.
  files.Truncate(file, lineEnd == text.npos ? 0 : lineEnd + 1);
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(std::optional<DependencyStatus>)> onDone) {
  if (settings_.failure == Failure::NeverAnswers) return;
  std::optional<DependencyStatus> status = DependencyStatus::Available;
  if (settings_.failure == Failure::Unavailable) status = DependencyStatus::UnavailableDisabled;
  // The callback still comes, but with an empty optional.
  if (settings_.failure == Failure::NoResult) status.reset();
  Pump::After(this, settings_.delay, [onDone = std::move(onDone), status] { onDone(status); });
}

void LocalAnalytics::EnableCollection() {
  if (settings_.failure == Failure::CollectionRefused) throw ServiceError("collection was refused");
  collecting_ = true;
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (collecting_) Write({Kind::Event, std::string(name), parameters});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (collecting_) Write({Kind::UserProperty, std::string(name), {{"value", std::string(value)}}});
}

void LocalAnalytics::ReportException(const std::exception& exception) {
  if (collecting_) Write({Kind::Crash, "exception", {{"message", exception.what()}}});
}

void LocalAnalytics::Write(AnalyticsRecord record) {
  try {
    AppendLine(ToLine(record));
  } catch (const FileError& error) {
    // A full disk costs the records, never the ride, and is worth one line of the log.
    if (!std::exchange(warned_, true)) Log::Warning("Analytics are not being kept: {}", error.what());
  }
  // The record is kept in memory even when the file refused it, so Recent can hold more than the
  // log does.
  if (recent_.size() == kRecentRecords) recent_.pop_front();
  recent_.push_back(std::move(record));
}

void LocalAnalytics::AppendLine(const std::string& line) {
  FileSystem& files = Storage::Files();
  const Path file = Storage::PathOf(kFileName);
  const auto limit = static_cast<size_t>(settings_.maxFileBytes);
  try {
    if (!endsWithWholeLine_) {
      DropCutOffLine(files, file);
      endsWithWholeLine_ = true;
    }
    if (files.Exists(file) && files.Size(file) + line.size() > limit) {
      // With a limit of 1000, a file of 990 bytes and a line of 20 would reach 1010, so only whole
      // lines from the last 500 bytes stay. Halving leaves room for many plain appends before the
      // next rewrite.
      files.Replace(file, LastLines(files.Read(file) + line, limit / 2));
    } else {
      files.Append(file, line);
    }
  } catch (const FileError&) {
    // A failed write may have left part of a line, so the next call has to look at the end of the
    // file again.
    endsWithWholeLine_ = false;
    throw;
  }
}

std::vector<std::string> LocalAnalytics::EventNames() const {
  std::vector<std::string> names;
  for (const AnalyticsRecord& record : recent_) {
    if (record.kind == Kind::Event) names.push_back(record.name);
  }
  return names;
}

}  // namespace ks::platform
