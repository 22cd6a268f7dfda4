#pragma once

namespace ks::inline engine {

/// What a quality level buys. Nothing here changes how the game plays.
struct QualitySettings {
  static constexpr int kLevels = 4;  ///< Low, Normal, High, Ultra.

  /// Radius in metres of the sharp shadows, moving things' included, that are drawn each frame. At 0 there
  /// are only the soft ones of static scenery.
  float shadowDistance = 0;
  int shadowResolution = 0;  ///< Texels across that circle.
  bool softShadows = false;
  int antiAliasing = 0;   ///< Samples for each pixel. At 1, edges are only blurred; 0 is off.
  int lamps = 0;          ///< How many lights shine at once.
  float detailRange = 1;  ///< Multiplies draw distances and those at which cheaper models take over.
  bool surfaceGrain = false;

  /// The running engine's level, 0 to 3; Normal until it is set. Setting clamps.
  static int Level();
  static void SetLevel(int level);
  static const QualitySettings& Current() { return Of(Level()); }
  static const QualitySettings& Of(int level);

  /// The world is drawn at this share of the screen's resolution, whatever the level.
  static float ResolutionScale();
  static void SetResolutionScale(float scale);
};

}  // namespace ks::inline engine
