/*
 * Records log lines, error counts and the first failures in one journal for the whole process, and
 * echoes the lines to standard error. The journal is reached through WithJournal, which holds its
 * mutex for the length of the call. Exception notes the failure, then passes its line to Write, so
 * a logged exception also counts as an error.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>
#include <typeinfo>

#include "engine/core/assets.h"
#include "engine/core/fatal.h"
#include "engine/core/type_name.h"

namespace ks::inline engine {
namespace {

constexpr size_t kRememberedLines = 1000;

struct Journal {
  Journal() { logger.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

  std::mutex mutex;
  // This sink takes no lock of its own; the journal's mutex guards it.
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::deque<LogLine> recent;
  std::optional<std::string> fatal;
  std::optional<std::string> firstException;
  int errors = 0;
  int exceptions = 0;
  bool echo = true;
};

Journal& TheJournal() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static Journal journal;
  return journal;
}

// `use` must not call back into Log, as the mutex is not recursive. The plain `auto` returns a
// copy, made while the lock is held.
template <class Use>
auto WithJournal(Use use) {
  Journal& journal = TheJournal();
  const std::lock_guard lock(journal.mutex);
  return use(journal);
}

spdlog::level::level_enum LibraryLevel(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  WithJournal([&](Journal& journal) {
    if (level == LogLevel::Error) ++journal.errors;
    if (journal.recent.size() == kRememberedLines) journal.recent.pop_front();
    journal.recent.push_back({level, std::string(text)});
    // Passed as plain text, not as a format, so braces in a line come out unchanged.
    if (journal.echo) journal.logger.log(LibraryLevel(level), spdlog::string_view_t(text));
  });
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Exception(const std::exception& exception, std::string_view where) {
  // The type tells a failed check from a missing object or a full disk when the text alone does not.
  const std::string line = fmt::format("Exception{}{}: {} ({})", where.empty() ? "" : " in ", where,
                                       exception.what(), ReadableTypeName(typeid(exception).name()));
  // Gives up the lock before Write takes it again; a line from another thread may come between.
  WithJournal([&](Journal& journal) {
    ++journal.exceptions;
    // Only the first AssetError since the last Clear is kept as fatal.
    if (!journal.fatal && dynamic_cast<const AssetError*>(&exception)) journal.fatal = exception.what();
    if (!journal.firstException) journal.firstException = line;
  });
  Write(LogLevel::Error, line);
}

int Log::ErrorCount() {
  return WithJournal([](Journal& journal) { return journal.errors; });
}

int Log::ExceptionCount() {
  return WithJournal([](Journal& journal) { return journal.exceptions; });
}

std::optional<std::string> Log::FirstException() {
  return WithJournal([](Journal& journal) { return journal.firstException; });
}

std::vector<LogLine> Log::Recent() {
  return WithJournal(
      [](Journal& journal) { return std::vector(journal.recent.begin(), journal.recent.end()); });
}

void Log::Clear() {
  // The echo setting is left as it is.
  WithJournal([](Journal& journal) {
    journal.recent.clear();
    journal.fatal.reset();
    journal.firstException.reset();
    journal.errors = journal.exceptions = 0;
  });
}

void Log::SetEcho(bool echo) {
  WithJournal([echo](Journal& journal) { journal.echo = echo; });
}

std::optional<std::string> FirstFatalError() {
  return WithJournal([](Journal& journal) { return journal.fatal; });
}

}  // namespace ks::inline engine
