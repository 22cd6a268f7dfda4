/*
 * Turns numbers into text and back. A real number first becomes the shortest decimal text that
 * reads back as the same value; ReadPattern splits the pattern into limits, and ApplyPattern
 * rounds and lays out the digits as characters. Parsing takes the whole text or gives nothing.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/text.h"

namespace ks::inline engine {
namespace {

struct NumberPattern {
  std::string_view prefix;
  std::string_view suffix;
  size_t minWholeDigits = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = 0;
  bool grouped = false;
};

NumberPattern ReadPattern(std::string_view text) {
  // A first letter from this set makes the pattern a code: "N2" means two decimals and grouping,
  // "D5" at least five digits. A count that does not parse becomes 1 for D and 2 for the others.
  if (!text.empty() && Contains("FfNnDd", text.substr(0, 1))) {
    const bool integer = Contains("Dd", text.substr(0, 1));
    const auto count = static_cast<size_t>(ParseInt(text.substr(1)).value_or(integer ? 1 : 2));
    if (integer) return {.minWholeDigits = std::max<size_t>(count, 1)};
    return {.minDecimals = count, .maxDecimals = count, .grouped = Contains("Nn", text.substr(0, 1))};
  }
  const size_t first = text.find_first_of("#0.");
  if (first == text.npos) return {.prefix = text};
  const size_t end = text.find_last_of("#0") + 1;
  const std::string_view picture = text.substr(first, end - first);
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view whole = picture.substr(0, point);
  const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
  // For "$#,##0.0#" the prefix is "$", the whole part "#,##0" asks for at least one digit, and
  // "0#" for one to two decimals. When the decimals hold no '0', rfind gives npos, and adding one
  // wraps to 0.
  return {.prefix = text.substr(0, first),
          .suffix = text.substr(end),
          .minWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
          .minDecimals = decimals.rfind('0') + 1,
          .maxDecimals = decimals.size(),
          .grouped = Contains(whole, ",")};
}

/// Rounds the decimal digits, not the binary number, so that 2.675 is a half and goes up.
std::string ApplyPattern(std::string_view plain, const NumberPattern& pattern) {
  const bool negative = plain.starts_with('-');
  plain.remove_prefix(negative);
  const size_t point = std::min(plain.find('.'), plain.size());
  std::string decimals(plain.substr(std::min(point + 1, plain.size())));
  // One digit more than can be shown, to decide the rounding.
  decimals.resize(pattern.maxDecimals + 1, '0');

  // The leading 0 takes the last carry, so the loop below ends inside the string: 9.99 to one
  // decimal goes from "0999" to "099" and then "100", which splits into "10" and "0".
  std::string digits = "0" + std::string(plain.substr(0, point)) + decimals;
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry; ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  // A value that rounds to zero loses its minus: -0.004 to two decimals is "0.00".
  const bool isZero = digits.find_first_not_of('0') == digits.npos;

  std::string whole = digits.substr(0, digits.size() - pattern.maxDecimals);
  decimals = digits.substr(whole.size());
  // A whole part of zeros is removed entirely, so "#.0" shows 0.5 as ".5".
  whole.erase(0, whole.find_first_not_of('0'));
  if (whole.size() < pattern.minWholeDigits) whole.insert(0, pattern.minWholeDigits - whole.size(), '0');
  // Works from the right, so the places still to come do not shift: 1234567, 1234,567, 1,234,567.
  for (size_t left = whole.size(); pattern.grouped && left > 3; left -= 3) whole.insert(left - 3, ",");
  while (decimals.size() > pattern.minDecimals && decimals.ends_with('0')) decimals.pop_back();

  return fmt::format("{}{}{}{}{}{}", negative && !isZero ? "-" : "", pattern.prefix, whole,
                     decimals.empty() ? "" : ".", decimals, pattern.suffix);
}

template <class Real>
std::string ShortestText(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[400];
  // ApplyPattern splits at the point and knows no exponents, hence the fixed form. Negative zero
  // is written as "0".
  return {text,
          std::to_chars(text, std::end(text), value == 0 ? Real{0} : value, std::chars_format::fixed).ptr};
}

template <class Real>
std::string FormatReal(Real value, std::string_view pattern) {
  return std::isfinite(value) ? ApplyPattern(ShortestText(value), ReadPattern(pattern)) : ShortestText(value);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Refuses leftovers as in "12px", values out of range, and the "inf" and "nan" that from_chars
  // accepts.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern) { return FormatReal(value, pattern); }
std::string FormatNumber(double value, std::string_view pattern) { return FormatReal(value, pattern); }
std::string FormatNumber(int64_t value, std::string_view pattern) {
  // Goes by the integer's own digits, as a double would lose some above 2^53.
  return ApplyPattern(ToText(value), ReadPattern(pattern));
}

std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }
std::string ToText(int64_t value) { return std::to_string(value); }
std::string ToText(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace ks::inline engine
