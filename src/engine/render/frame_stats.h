#pragma once

namespace ks::inline engine {

/// What one drawn frame asked of the graphics card.
struct FrameStats {
  int draws = 0;  ///< Every pass of the frame: shadows, cameras with targets, sky and interface too.
  int triangles = 0;
  int shadowDraws = 0;  ///< The shares of `draws`.
  int overlayDraws = 0;
  int shadowTriangles = 0;
  /// The scenery's shadows are drawn once and kept. When that fell in this frame it is counted here, apart.
  int bakeDraws = 0;
};

}  // namespace ks::inline engine
