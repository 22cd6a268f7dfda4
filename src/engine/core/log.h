#pragma once

#include <fmt/core.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The log, written to standard error. Safe on any thread.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, const Args&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, const Args&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, const Args&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view text);

  /// Logs a caught exception as an error, with its text, its type and the boundary that caught it. Counts it.
  static void Exception(const std::exception& exception, std::string_view where = {});

  static int ErrorCount();
  static int ExceptionCount();
  /// The line that logged the first exception since the log was cleared; later ones often follow from it.
  static std::optional<std::string> FirstException();
  /// The last thousand lines or so, oldest first.
  static std::vector<LogLine> Recent();
  /// Forgets the recent lines and zeroes the counts.
  static void Clear();
  /// With echo off, lines are only remembered.
  static void SetEcho(bool echo);

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// An exception boundary: runs `work`, and logs and counts what it throws. False if it threw.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception, where);
    return false;
  }
}

}  // namespace ks::inline engine
