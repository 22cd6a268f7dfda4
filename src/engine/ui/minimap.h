#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace ks::inline engine {

// A minimap needs no wiring. The world offers a picture, icons and a route, and any Minimap widget shows
// them.

/// The world as seen from above, with +z at the top, for as long as this is enabled.
class MinimapPicture final : public Component {
 public:
  std::shared_ptr<Texture> texture;
  Rect bounds;    ///< What it covers: the world's x across and its z upwards.
  Rgba surround;  ///< What lies beyond it.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Marks its node on the map while it is enabled.
class MinimapIcon final : public Component {
 public:
  SpriteRef sprite;
  Rgba color;
  float size = 40.f;        ///< Canvas units.
  bool isCentre = false;    ///< The map follows this one.
  bool turns = false;       ///< Its top points the way that the node faces.
  bool staysOnRim = false;  ///< Out of range it waits at the rim, to show the direction.
  int order = 0;            ///< Higher is on top. Read when it is enabled.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A road that the picture does not hold, such as a course built for one run out over the sea. Drawn on the
/// ground, under the route and the icons, while it is enabled.
class MinimapTrack final : public Component {
 public:
  std::vector<std::vector<Vec3>> pieces;  ///< World points. Nothing is drawn between two pieces.
  float width = 8.f;                      ///< Metres.
  Rgba color = Rgba::Hex(0xd9dce2);
  Rgba edgeColor = Rgba::Hex(0x14161f, 0.7f);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The one line on the map.
class MinimapRoute {
 public:
  static void SetShown(bool shown);
  static bool IsShown();
  static void SetPoints(std::span<const Vec3> worldPoints);
  static std::span<const Vec3> Points();
};

/// Where an icon was painted, in the map's units from its centre.
struct MinimapSpot {
  const MinimapIcon* icon = nullptr;
  Vec2 at;
  float halfSize = 0.f;
  bool onRim = false;
};

/// A round map that turns so that ahead is up. It is a few flat shapes in the overlay: no camera draws it.
class Minimap final : public Graphic {
 public:
  float range = 160.f;     ///< Metres from the centre to the rim.
  float turnTime = 0.15f;  ///< Seconds by which it trails a turn, so that a wobble does not shake it.
  float routeWidth = 9.f;  ///< Canvas units.
  Rgba routeColor = Rgba::Hex(0xffc21a);
  Rgba routeEdgeColor = Rgba::Hex(0x14161f, 0.8f);
  /// Any sprite with a white middle. One from the icons' texture draws the route in their batch. Optional.
  SpriteRef routeInk;
  SpriteRef rim;  ///< Drawn over the edge of the ground, under the route and the icons. Optional.

  /// In the widget's units, from its centre.
  Vec2 WorldToMap(Vec3 position) const;

  void Paint(Painter& painter) override;
  /// The icons as they were last painted, in painting order.
  std::span<const MinimapSpot> Spots() const { return spots_; }
  float PreferredSize(int axis) override { return GetRect().SizeDelta()[axis]; }

 private:
  void OnLateUpdate() override;

  float Radius() const;
  void PaintGround(Painter& painter);
  void PaintTrack(Painter& painter, const MinimapTrack& track);
  void PaintRoute(Painter& painter, float width, Rgba ink);
  /// Adds a band along the points to `shape_`, cut to the map's disc. `ink` is the painter's colour too.
  void AddBand(std::span<const Vec3> points, float width, Rgba ink, Vec2 uv);
  void PaintSprite(Painter& painter, Sprite& sprite, Vec2 at, float halfSize, float turn, Rgba ink) const;
  void PlaceIcons();
  /// Icons that wait at the rim in one direction would pile up there: moves them apart along it.
  void SpreadOnRim();

  Ref<MinimapIcon> followed_;
  Vec3 centre_ = kZero;
  float yaw_ = 0.f;
  std::vector<OverlayVertex> shape_;  ///< Kept for its memory.
  std::vector<OverlayVertex> scratch_;
  std::vector<MinimapSpot> spots_;  ///< Kept for its memory, like the rest.
  std::vector<float> rimAngles_;
  std::vector<int> rimSpots_;
};

}  // namespace ks::inline engine
