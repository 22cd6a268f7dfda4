#include "engine/core/text.h"

namespace ks::inline engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

/// The character at the front of a text that is not empty, and the bytes it takes. An ill-formed sequence
/// reads as U+FFFD over its maximal subpart: the longest start of a well-formed sequence that the text has,
/// or else its first byte. So a lone surrogate (ED A0 80) is three of them, as common decoders make it.
struct Decoded {
  char32_t character;
  std::size_t length;
  bool wellFormed;
};

Decoded Decode(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text.front());
  if (lead < 0x80) return {lead, 1, true};
  // The well-formed sequences: each lead allows a narrower range for the byte after it, which keeps out
  // overlong forms (E0 80, F0 80), surrogates (ED A0..BF) and what lies beyond U+10FFFF (F4 90, F5..FF).
  std::size_t length = 0;
  uint8_t secondLow = 0x80;
  uint8_t secondHigh = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) secondLow = 0xa0;
    if (lead == 0xed) secondHigh = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) secondLow = 0x90;
    if (lead == 0xf4) secondHigh = 0x8f;
  } else {
    return {kReplacementCharacter, 1, false};
  }

  char32_t character = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const uint8_t low = i == 1 ? secondLow : 0x80;
    const uint8_t high = i == 1 ? secondHigh : 0xbf;
    if (i == text.size() || static_cast<uint8_t>(text[i]) < low || static_cast<uint8_t>(text[i]) > high)
      return {kReplacementCharacter, i, false};
    character = character << 6 | (text[i] & 0x3f);
  }
  return {character, length, true};
}

/// Capitals from `first` to `last`, every `stride`th, whose small letters lie `shift` further on.
struct CaseRange {
  char32_t first = 0;
  char32_t last = 0;
  char32_t shift = 0;
  char32_t stride = 1;

  bool Holds(char32_t capital) const {
    return capital >= first && capital <= last && (capital - first) % stride == 0;
  }
};

constexpr CaseRange kCaseRanges[] = {
    {'A', 'Z', 32},       {0xc0, 0xd6, 32},     {0xd8, 0xde, 32},     {0x100, 0x12e, 1, 2},
    {0x132, 0x136, 1, 2}, {0x139, 0x147, 1, 2}, {0x14a, 0x176, 1, 2}, {0x179, 0x17d, 1, 2},
    {0x391, 0x3a1, 32},   {0x3a3, 0x3ab, 32},   {0x400, 0x40f, 80},   {0x410, 0x42f, 32},
};

std::string ChangeCase(std::string_view text, bool toLower) {
  std::string changed;
  while (!text.empty()) {
    char32_t character = TakeCharacter(text);
    for (const CaseRange& range : kCaseRanges) {
      if (!range.Holds(toLower ? character : character - range.shift)) continue;
      character = toLower ? character + range.shift : character - range.shift;
      break;
    }
    AppendCharacter(changed, character);
  }
  return changed;
}

}  // namespace

std::string ToLower(std::string_view text) { return ChangeCase(text, true); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, false); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(0, 0)
                            : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces)
    joined.append(&piece == pieces.data() ? "" : separator).append(piece);
  return joined;
}

char32_t TakeCharacter(std::string_view& text) {
  if (text.empty()) return kReplacementCharacter;
  const Decoded decoded = Decode(text);
  text.remove_prefix(decoded.length);
  return decoded.character;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const Decoded decoded = Decode(text);
    if (!decoded.wellFormed) return false;
    text.remove_prefix(decoded.length);
  }
  return true;
}

std::string ToUtf8(std::string_view text) {
  if (IsUtf8(text)) return std::string(text);
  std::string mended;
  while (!text.empty()) AppendCharacter(mended, TakeCharacter(text));
  return mended;
}

void AppendCharacter(std::string& text, char32_t character) {
  const int more = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr uint8_t kLeads[] = {0, 0xc0, 0xe0, 0xf0};
  text += static_cast<char>(kLeads[more] | character >> 6 * more);
  for (int i = more - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace ks::inline engine
