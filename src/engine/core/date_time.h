#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ks::inline engine {

/// A moment on the calendar, in ticks of 100 ns since 0001-01-01.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  int64_t ticks = 0;

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// The device's clock, in its own time zone. Game code asks Time::Now instead.
  static DateTime SystemLocal();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minute() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  /// Replaces yyyy, MM, dd, HH, mm and ss in `pattern`.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace ks::inline engine
