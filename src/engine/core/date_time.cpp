/*
 * Converts between a single tick count and calendar fields. Whole days go through std::chrono's
 * calendar, and the time of day is plain arithmetic on the rest. No time zone is stored, so values
 * compare meaningfully only when they were taken in the same one.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/text.h"

namespace ks::inline engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

// Expects ticks of 0 or more, as the division rounds towards zero.
chrono::year_month_day CalendarDay(DateTime time) {
  return kFirstDay + chrono::days(time.ticks / DateTime::kTicksPerDay);
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  // Fields are not checked but carry over: 31 April becomes 1 May, and hour 24 is midnight of the
  // next day.
  const chrono::days days = chrono::sys_days(chrono::year{year} / month / day) - kFirstDay;
  return {days.count() * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::SystemLocal() {
  timespec now{};
  timespec_get(&now, TIME_UTC);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // Unix seconds count from 1970 in UTC; tm_gmtoff shifts them to local time. A tick is 100 ns,
  // hence the division.
  return {From(1970, 1, 1).ticks + (now.tv_sec + local.tm_gmtoff) * kTicksPerSecond + now.tv_nsec / 100};
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Today's tick counts are far above 2^53, where double stops holding every integer, so the
  // conversion to double waits until after the subtraction.
  return static_cast<double>(static_cast<long double>(ticks) - static_cast<long double>(earlier.ticks)) /
         kTicksPerSecond;
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  // The name's length sets the zero padding: month 7 gives "07" for MM. Case tells MM, the month,
  // from mm, the minute.
  for (const auto& [name, value] : fields)
    text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
  return text;
}

}  // namespace ks::inline engine
