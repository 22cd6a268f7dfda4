/*
 * Reads colours from hex text, and samples a gradient between the two keys around a time.
 */
#include "engine/core/color.h"

#include <charconv>

namespace ks::inline engine {

std::optional<Rgba> Rgba::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t bits = 0;
  // Empty or overlong digits can pass this test; the switch on length rejects them.
  if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  const auto doubled = [](uint32_t rgb) {
    // Spreads the digits apart, then repeats each: 0xabc becomes 0xa0b0c, and times 0x11 that is
    // 0xaabbcc.
    return ((rgb & 0xf00) << 8 | (rgb & 0xf0) << 4 | (rgb & 0xf)) * 0x11;
  };
  switch (text.size()) {
    case 3: return Hex(doubled(bits));
    case 4: return Hex(doubled(bits >> 4), static_cast<float>(bits & 0xf) / 15.f);
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255.f);
    default: return std::nullopt;
  }
}

Rgba Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // The first key strictly later than `time`, so among keys that share a time the last one counts.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->color;
  const Key& last = *std::prev(next);
  return next == keys.end() ? last.color
                            : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace ks::inline engine
