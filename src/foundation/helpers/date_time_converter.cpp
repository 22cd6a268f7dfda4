/*
 * Reads dates from text and writes the time left until a date. Parsing cuts the text at the first
 * blank or "T", splits both halves into whole numbers and checks their count and ranges before a
 * date is built. Whatever fails a check ends as the default date.
 */
#include "foundation/helpers/date_time_converter.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace ks::foundation {
namespace {

/// The whole numbers between the separators; empty when any piece is something else.
std::vector<int> Fields(std::string_view text, char separator) {
  std::vector<int> fields;
  for (const std::string& piece : Split(text, separator)) {
    const std::optional<int> field = ParseInt(piece);
    // One bad piece empties the whole list, which then fails the caller's count of three.
    if (!field || *field < 0) return {};
    fields.push_back(*field);
  }
  return fields;
}

}  // namespace

DateTime DateTimeConverter::ToDateTime(std::string_view time) {
  time = Trim(time);
  const size_t gap = time.find_first_of(" T");
  const bool yearLast = Contains(time, "/");
  std::vector<int> date = Fields(time.substr(0, gap), yearLast ? '/' : '-');
  // A date without a clock part means midnight; the seconds are added below.
  std::vector<int> clock = gap == time.npos ? std::vector{0, 0} : Fields(time.substr(gap + 1), ':');
  if (clock.size() == 2) clock.push_back(0);
  if (date.size() != 3 || clock.size() != 3) return {};
  // Brings the year to the front: {5, 9, 2001} becomes {2001, 5, 9}.
  if (yearLast) std::ranges::rotate(date, date.end() - 1);

  const int year = date[0], month = date[1], day = date[2];
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  if (clock[0] > 23 || clock[1] > 59 || clock[2] > 59) return {};
  const DateTime parsed = DateTime::From(year, month, day, clock[0], clock[1], clock[2]);
  return parsed.Day() == day ? parsed : DateTime{};  // The 30th of February rolls over.
}

std::string DateTimeConverter::ToCountDown(DateTime pointTime) {
  // The difference is held as a date, so its hour is an hour of the day: 26 hours left read as
  // "02:00:00".
  const DateTime left{pointTime.ticks - Time::Now().ticks};
  if (left.ticks <= 0) return {};
  return left.Format(left.Hour() == 0 ? "mm:ss" : "HH:mm:ss");
}

}  // namespace ks::foundation
