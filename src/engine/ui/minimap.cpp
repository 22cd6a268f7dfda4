/*
 * Paints a round map that turns with the node it follows. Components that offer a picture, icons
 * or tracks enter themselves in one shared `contents` when enabled and leave it when disabled; the
 * route is set there through static calls. Late in each frame the widget takes its centre and yaw
 * from the followed icon, and `Paint` then lays down ground, tracks, rim, route and icons, in that
 * order. World points reach the map through `WorldToMap`. `shape_` and `scratch_` are reused
 * between the steps, and the painter overwrites positions in what it is given, so a shape is built
 * afresh or copied before it is painted again.
 */
#include "engine/ui/minimap.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/painter.h"

namespace ks::inline engine {
namespace {

constexpr int kRimCorners = 64;
constexpr float kRimOverlap = 1.02f;
constexpr float kScaleOnRim = 0.8f;
constexpr float kRimSpacing = 1.05f;  // Of two icons' half sizes added, between their centres along the rim.
constexpr int kMostSpreadPasses = 64;
constexpr float kThinnestTrack = 2.f;  // Canvas units: a narrow course zoomed out still shows.
constexpr float kTrackEdge = 1.3f;     // The dark edge's width, in times the road's.
constexpr float kSteepest =
    0.3f;  // Of a heading's level part. Below it, as in a somersault, the map holds still.

struct MapContents {
  Ref<MinimapPicture> picture;
  // Plain pointers that own nothing: `OnDisable` must take an icon out before it goes away, and
  // the same holds for `tracks`.
  std::vector<MinimapIcon*> icons;  ///< In painting order.
  std::vector<MinimapTrack*> tracks;
  std::vector<Vec3> route;
  bool isRouteShown = false;
};
Global<MapContents> contents;

Vec2 Turned(Vec2 v, float degreesAnticlockwise) {
  const float sin = SinDeg(degreesAnticlockwise);
  const float cos = CosDeg(degreesAnticlockwise);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// Clockwise from +z as seen from above: +z gives 0 and +x gives 90. Turning the map anticlockwise
// by this much brings the heading to the top.
float YawOf(Vec3 direction) { return Atan2Deg(direction.x, direction.z); }

/// Keeps the part of a convex shape where `inside` is not negative.
template <class Inside>
void Cut(std::vector<OverlayVertex>& shape, std::vector<OverlayVertex>& scratch, Inside inside) {
  // Walks the edges and keeps the corners that are inside, adding a new corner wherever an edge
  // crosses the border. With 0.2 at one end and -0.6 at the other, t is 0.2 / 0.8 = 0.25. The ends
  // differ in sign there, so the divisor is not zero. An empty shape stays empty.
  scratch.clear();
  for (size_t i = 0; i < shape.size(); ++i) {
    const OverlayVertex& from = shape[i];
    const OverlayVertex& to = shape[(i + 1) % shape.size()];
    const float a = inside(from.uv);
    const float b = inside(to.uv);
    if (a >= 0.f) scratch.push_back(from);
    if ((a >= 0.f) == (b >= 0.f)) continue;
    const float t = a / (a - b);
    scratch.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
  }
  shape.swap(scratch);
}

/// Shortens a stretch to its part within a circle round the origin. False when it has none.
bool CutToCircle(Vec2& from, Vec2& to, float radius) {
  // Finds the point of the line nearest the origin, then goes half a chord either way, without
  // leaving the stretch. From (-10, 0) to (10, 0) with radius 5, `nearest` is 10 and the part kept
  // runs from 5 to 15, which is (-5, 0) to (5, 0). `to` is set first because both are measured
  // from the old `from`.
  const Vec2 along = Normalized(to - from);
  const float nearest = -Dot(from, along);
  const float halfChordSquared = Square(radius) - LengthSquared(from + along * nearest);
  if (halfChordSquared <= 0.f) return false;
  const float begin = std::max(nearest - std::sqrt(halfChordSquared), 0.f);
  const float end = std::min(nearest + std::sqrt(halfChordSquared), Distance(from, to));
  to = from + along * end;
  from += along * begin;
  return begin < end;
}

}  // namespace

void MinimapPicture::OnEnable() { contents->picture = *this; }

void MinimapPicture::OnDisable() {
  // Another picture may have been enabled since and taken the place; that one has to stay.
  if (contents->picture == this) contents->picture = nullptr;
}

void MinimapIcon::OnEnable() {
  auto& icons = contents->icons;
  // The upper bound puts an icon after those of equal order, so among equals the one enabled last
  // is on top. The search relies on the list being sorted already.
  icons.insert(std::ranges::upper_bound(icons, order, {}, &MinimapIcon::order), this);
}

void MinimapIcon::OnDisable() { std::erase(contents->icons, this); }

void MinimapTrack::OnEnable() { contents->tracks.push_back(this); }
void MinimapTrack::OnDisable() { std::erase(contents->tracks, this); }

void MinimapRoute::SetShown(bool shown) { contents->isRouteShown = shown; }
bool MinimapRoute::IsShown() { return contents->isRouteShown; }
std::span<const Vec3> MinimapRoute::Points() { return contents->route; }

void MinimapRoute::SetPoints(std::span<const Vec3> worldPoints) {
  contents->route.assign(worldPoints.begin(), worldPoints.end());
}

void Minimap::OnLateUpdate() {
  // The followed icon is kept while it stays enabled. After that the first icon marked as centre
  // takes over, which is the one with the lowest order. With none, the map keeps its last centre
  // and yaw.
  const bool isNew = !followed_ || !followed_->IsActiveAndEnabled();
  if (isNew) {
    const auto found = std::ranges::find(contents->icons, true, &MinimapIcon::isCentre);
    if (found == contents->icons.end()) return;
    followed_ = *found;
  }
  centre_ = followed_->GetNode().Position();
  const Vec3 heading = Flat(followed_->GetNode().Forward());
  // The centre has moved by now, so a steep climb or dive stops only the turning. A level part of
  // 0.3 is a pitch of about 72 degrees.
  if (Length(heading) < kSteepest) return;
  yaw_ = LerpAngle(yaw_, YawOf(heading), isNew || turnTime <= 0.f ? 1.f : Time::Delta() / turnTime);
}

float Minimap::Radius() const { return std::min(GetRect().Width(), GetRect().Height()) * 0.5f; }

Vec2 Minimap::WorldToMap(Vec3 position) const {
  // With a radius of 80 and a range of 160, something 40 metres away lands 20 units from the
  // centre. At yaw 90, a point towards +x lands straight up.
  return Turned({position.x - centre_.x, position.z - centre_.z}, yaw_) * (Radius() / range);
}

void Minimap::Paint(Painter& painter) {
  if (Radius() <= 0.f) return;
  if (contents->picture) PaintGround(painter);
  for (const MinimapTrack* track : contents->tracks) PaintTrack(painter, *track);
  if (rim) PaintSprite(painter, *rim, {}, Radius() * kRimOverlap, 0.f, kWhite);
  if (contents->isRouteShown) {
    PaintRoute(painter, routeWidth * 1.5f, routeEdgeColor);
    PaintRoute(painter, routeWidth, routeColor);
  }
  PlaceIcons();
  for (const MinimapSpot& spot : spots_) {
    const MinimapIcon& icon = *spot.icon;
    // An icon that faces the same way as the map stands upright. At map yaw 90, one that faces +z
    // is turned 90 degrees anticlockwise and points left.
    const float turn = icon.turns ? yaw_ - YawOf(icon.GetNode().Forward()) : 0.f;
    PaintSprite(painter, *icon.sprite, spot.at, spot.halfSize, turn, icon.color);
  }
}

void Minimap::PlaceIcons() {
  spots_.clear();
  for (const MinimapIcon* icon : contents->icons) {
    if (!icon->sprite) continue;
    Vec2 at = WorldToMap(icon->GetNode().Position());
    float halfSize = icon->size * 0.5f;
    // A quarter of the icon's size is held back from the radius. With radius 100 and size 40,
    // `reach` is 90: an icon at 95 is dropped, or, if it stays on the rim, moved in to 90 with its
    // half size cut from 20 to 16.
    const float reach = Radius() - halfSize * 0.5f;
    const bool onRim = Length(at) > reach;
    if (onRim) {
      if (!icon->staysOnRim) continue;
      at = Normalized(at) * reach;
      halfSize *= kScaleOnRim;
    }
    spots_.push_back({icon, at, halfSize, onRim});
  }
  SpreadOnRim();
}

// Each pass pushes every pair of neighbours that stand too close apart by halves, until none does.
void Minimap::SpreadOnRim() {
  // Holds indices into `spots_`, so that sorting by angle leaves the painting order alone.
  rimSpots_.clear();
  for (int i = 0; i < static_cast<int>(spots_.size()); ++i) {
    if (spots_[i].onRim) rimSpots_.push_back(i);
  }
  const int count = static_cast<int>(rimSpots_.size());
  if (count < 2) return;
  const auto angleOf = [this](int spot) { return std::atan2(spots_[spot].at.y, spots_[spot].at.x); };
  std::ranges::sort(rimSpots_, {}, angleOf);
  rimAngles_.clear();
  for (const int spot : rimSpots_) rimAngles_.push_back(angleOf(spot));

  // An angle, at the nearer of the two distances from the middle: bigger icons wait a little further in.
  const auto needed = [&](int a, int b) {
    const MinimapSpot& one = spots_[rimSpots_[a]];
    const MinimapSpot& other = spots_[rimSpots_[b]];
    // Arc length over radius gives radians. Two half sizes of 16 at distance 90 need 33.6 / 90,
    // about 0.373. The lower limit of 1 keeps the divisor from reaching zero.
    return (one.halfSize + other.halfSize) * kRimSpacing /
           std::max(std::min(Length(one.at), Length(other.at)), 1.f);
  };
  // Moving one pair can crowd the next, hence the repeats. A rim too full for its icons would
  // never settle, so the passes are capped.
  for (int pass = 0; pass < kMostSpreadPasses; ++pass) {
    bool moved = false;
    for (int a = 0; a < count; ++a) {
      const int b = (a + 1) % count;
      // The last icon's neighbour is the first, a full turn further on.
      const float gap = rimAngles_[b] - rimAngles_[a] + (b == 0 ? 2.f * kPi : 0.f);
      const float shortBy = needed(a, b) - gap;
      if (shortBy <= 1e-4f) continue;
      rimAngles_[a] -= shortBy * 0.5f;
      rimAngles_[b] += shortBy * 0.5f;
      moved = true;
    }
    if (!moved) break;
  }
  for (int i = 0; i < count; ++i) {
    MinimapSpot& spot = spots_[rimSpots_[i]];
    spot.at = Vec2(std::cos(rimAngles_[i]), std::sin(rimAngles_[i])) * Length(spot.at);
  }
}

void Minimap::PaintGround(Painter& painter) {
  const MinimapPicture& picture = *contents->picture;
  const Vec2 middle = GetRect().LocalRect().Center();
  shape_.clear();
  for (int corner = 0; corner < kRimCorners; ++corner) {
    const Vec2 outwards = Turned({1.f, 0.f}, 360.f * static_cast<float>(corner) / kRimCorners);
    // The opposite turn to that in `WorldToMap`, to find which world point lies under this corner
    // of the disc.
    const Vec2 world = Vec2(centre_.x, centre_.z) + Turned(outwards, -yaw_) * range;
    const Vec2 share = (world - picture.bounds.Min()) / picture.bounds.Size();
    // The picture's v runs downwards while z runs up, so the edge with the highest z gets v = 0.
    shape_.push_back({middle + outwards * Radius(), {share.x, 1.f - share.y}, painter.Color()});
  }

  const auto isBeyond = [](const OverlayVertex& vertex) { return !Rect{0, 0, 1, 1}.Contains(vertex.uv); };
  if (!picture.texture || std::ranges::any_of(shape_, isBeyond)) {
    // `Fan` moves the vertices it gets to the screen, so the surround is painted from a copy and
    // `shape_` stays in the node's space for the cuts and the picture.
    scratch_ = shape_;
    for (OverlayVertex& vertex : scratch_) vertex.color = vertex.color * picture.surround;
    painter.Fan(scratch_, {});
    for (const int axis : {0, 1}) {
      Cut(shape_, scratch_, [axis](Vec2 uv) { return uv[axis]; });
      Cut(shape_, scratch_, [axis](Vec2 uv) { return 1.f - uv[axis]; });
    }
  }
  // The cuts leave fewer than three corners when the disc lies wholly off the picture; the
  // surround is then all there is.
  if (picture.texture && shape_.size() >= 3) painter.Fan(shape_, {.texture = picture.texture.get()});
}

void Minimap::PaintTrack(Painter& painter, const MinimapTrack& track) {
  // A road 8 metres wide is 4 units at radius 80 and range 160.
  const float width = std::max(track.width * Radius() / range, kThinnestTrack);
  // All corners share this one point of the texture, so a band comes out in plain ink.
  const Vec2 white = routeInk ? routeInk->uv.Center() : Vec2();
  const Brush brush{.texture = routeInk ? &routeInk->GetTexture() : nullptr};
  // All the edges first, so that no edge runs over the road where two pieces meet.
  shape_.clear();
  for (const std::vector<Vec3>& piece : track.pieces)
    AddBand(piece, width * kTrackEdge, track.edgeColor * painter.Color(), white);
  painter.Quads(shape_, brush);
  shape_.clear();
  for (const std::vector<Vec3>& piece : track.pieces)
    AddBand(piece, width, track.color * painter.Color(), white);
  painter.Quads(shape_, brush);
}

void Minimap::PaintRoute(Painter& painter, float width, Rgba ink) {
  const Vec2 white = routeInk ? routeInk->uv.Center() : Vec2();
  shape_.clear();
  AddBand(contents->route, width, ink * painter.Color(), white);
  painter.Quads(shape_, {.texture = routeInk ? &routeInk->GetTexture() : nullptr});
}

void Minimap::AddBand(std::span<const Vec3> points, float width, Rgba ink, Vec2 uv) {
  const Vec2 middle = GetRect().LocalRect().Center();
  for (size_t i = 1; i < points.size(); ++i) {
    Vec2 from = WorldToMap(points[i - 1]);
    Vec2 to = WorldToMap(points[i]);
    // Stopping short of the rim leaves room for the band's breadth and for the run-on below.
    if (!CutToCircle(from, to, Radius() - routeWidth)) continue;
    // Each stretch runs on a little, which fills the outside of a corner.
    const Vec2 along = Normalized(to - from) * (width * 0.4f);
    const Vec2 side = Normalized(Vec2(-along.y, along.x)) * (width * 0.5f);
    for (const Vec2& corner :
         {from - along - side, to + along - side, to + along + side, from - along + side})
      shape_.push_back({middle + corner, uv, ink});
  }
}

void Minimap::PaintSprite(Painter& painter, Sprite& sprite, Vec2 at, float halfSize, float turn,
                          Rgba ink) const {
  at += GetRect().LocalRect().Center();
  const Rect& uv = sprite.uv;
  const auto corner = [&](float x, float y) {
    // x and y run from -1 to 1 with y up, while v runs down, hence the minus. Only the position is
    // turned, so the sprite's image turns with its quad.
    return OverlayVertex{at + Turned({x, y}, turn) * halfSize, uv.Center() + Vec2(x, -y) * uv.Size() * 0.5f,
                         ink * painter.Color()};
  };
  std::array quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  painter.Quads(quad, {.texture = &sprite.GetTexture()});
}

}  // namespace ks::inline engine
