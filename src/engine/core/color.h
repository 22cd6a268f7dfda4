#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/scalar.h"

namespace ks::inline engine {

/// A colour as an artist picks it: sRGB, not premultiplied. The renderer converts it for lighting.
struct Rgba {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  /// From 0xRRGGBB.
  static constexpr Rgba Hex(uint32_t rgb, float alpha = 1.f) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255.f; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  /// From "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Rgba> Parse(std::string_view text);

  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker or brighter, as opaque as before.
  constexpr Rgba Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Rgba operator*(Rgba other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Rgba kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Rgba kClear{0.f, 0.f, 0.f, 0.f};

constexpr Rgba LerpUnclamped(Rgba from, Rgba to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}
constexpr Rgba Lerp(Rgba from, Rgba to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// The same colour in four bytes, for vertices and pixels.
struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Rgba8() = default;
  constexpr Rgba8(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Rgba8(Rgba color) : Rgba8(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}

  constexpr Rgba ToFloat() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Rgba8&) const = default;

 private:
  static constexpr uint8_t Byte(float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * 255.f + 0.5f);
  }
};

/// Colours blended along [0, 1]. Holds its ends; white when empty.
struct Gradient {
  struct Key {
    float time = 0.f;
    Rgba color;
  };
  std::vector<Key> keys;  ///< In rising time.

  Rgba Evaluate(float time) const;
};

}  // namespace ks::inline engine
