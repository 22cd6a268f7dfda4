#pragma once

/// Where each of the game's scenes stands in the build.
namespace ks::flow::build_index {

inline constexpr int kSplash = 0;
inline constexpr int kMain = 1;  ///< The managers; loaded for as long as the game runs.
inline constexpr int kIdle = 2;  ///< The garage.
inline constexpr int kFirstPlay = 3;

}  // namespace ks::flow::build_index
