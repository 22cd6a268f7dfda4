#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Nothing here reads the locale.
namespace ks::inline engine {

/// Formats by a number pattern, rounding halves away from zero. A pattern is "F2" (fixed decimals), "N0"
/// (the same, with thousands grouped), "D3" (a padded integer), or a picture such as "#0", "00", "0.##" or
/// "#,##0", in which 0 always shows a digit and # only a significant one.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(int64_t value, std::string_view pattern);
inline std::string FormatNumber(int value, std::string_view pattern) {
  return FormatNumber(int64_t{value}, pattern);
}

/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int64_t value);
inline std::string ToText(int value) { return ToText(int64_t{value}); }
/// "True" or "False".
std::string ToText(bool value);
std::string ToText(const char*) = delete;

/// None unless the whole text, blanks at its ends aside, is one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Change the case of Latin, Greek and Cyrillic letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Takes one character off the front of `text`. An ill-formed sequence (a stray or missing continuation
/// byte, an overlong form, a surrogate, a code point past U+10FFFF) reads as one U+FFFD for each maximal
/// subpart, as common decoders read it: so FF FE gives two, and a cut-off E2 82 before "A" one.
char32_t TakeCharacter(std::string_view& text);
/// True if the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);
/// The text with each ill-formed sequence replaced as `TakeCharacter` reads it; well-formed text unchanged.
std::string ToUtf8(std::string_view text);
void AppendCharacter(std::string& text, char32_t character);
int CountCharacters(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace ks::inline engine
