#pragma once

namespace ks::content {

/// What a surface is made of, as shares of its material's properties.
struct Finish {
  float gloss = 0.f;
  float metal = 0.f;
  float glow = 0.f;
  float tint = 1.f;  ///< At 0 the material's colour and decal leave it alone.
};

namespace finishes {

inline constexpr Finish kMatt{};
inline constexpr Finish kSatin{.gloss = 0.4f};
inline constexpr Finish kLacquer{.gloss = 0.85f};
inline constexpr Finish kGlass{.gloss = 1.f, .metal = 0.45f};
inline constexpr Finish kBrushed{.gloss = 0.55f, .metal = 0.7f};
inline constexpr Finish kChrome{.gloss = 1.f, .metal = 1.f};
inline constexpr Finish kLamp{.glow = 1.f};

}  // namespace finishes
}  // namespace ks::content
