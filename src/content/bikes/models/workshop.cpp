/*
 * Implements the shared shape builders and collects their results into one model. The builders
 * return loose shapes, Add paints them and ties each to a bone, and Finish hands over the whole
 * once everything is in. The near_ flag runs through all of it, choosing finer shapes and letting
 * Detail parts in.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {
namespace {

// Gives five points for the right half of each section, from top centre to bottom centre. For a
// top of 0.99, bottom of 0.69 and shoulder of 0.75, the widest point is at 0.69 + 0.75 * 0.3 =
// 0.915.
std::vector<Path> HalfRings(const std::vector<Section>& sections) {
  std::vector<Path> rings;
  for (const Section& cut : sections) {
    const auto at = [&cut](float across, float up) {
      return Vec3(cut.halfWidth * across, Lerp(cut.bottom, cut.top, up), cut.z);
    };
    rings.push_back({at(0.f, 1.f), at(cut.crown, Lerp(cut.shoulder, 1.f, 0.85f)), at(1.f, cut.shoulder),
                     at(0.62f, 0.04f), at(0.f, 0.f)});
  }
  return rings;
}

/// A decal shows the bike from the side in its upper two thirds and from above in the rest, at 2 m across.
void MapDecal(Shape& shape) {
  for (Shape::Face& face : shape.faces) {
    // Decided once per face, because corners split between the two views would stretch the face
    // across the texture. The clamps keep side views below 0.66 and top views above 0.67.
    const bool fromAbove = Direction(face.AreaNormal()).y > 0.72f;
    for (Shape::Vertex& corner : face.corners) {
      const Vec3 p = corner.position;
      corner.uv = {(p.z + 1.f) / 2.f,
                   (fromAbove ? 1.25f + Clamp(p.x, -0.24f, 0.24f) : Clamp(1.2f - p.y, 0.f, 0.99f)) / 1.5f};
    }
  }
}

}  // namespace

// At 0.92 high, z is 0.7 - 0.6 * tan(24°), about 0.433.
Vec3 OnFork(float height, float x) {
  return {x, height, kFrontAxle.z - (height - kFrontAxle.y) * std::tan(kRake * kDegToRad)};
}

Pose Outlet(Vec3 position, float rise, float splay) { return {position, Euler(-rise, 180.f - splay, 0.f)}; }

// Decals are mapped from positions, so a shape must be in its final place before it comes here.
void Bike::Add(Shape shape, const Stuff& stuff, Bone bone) {
  if (stuff.slot == kPaint) MapDecal(shape);
  model_ += shape.Paint(stuff.color, stuff.finish).Slot(stuff.slot).Bone(bone);
}

void Bike::Detail(Shape shape, const Stuff& stuff, Bone bone) {
  if (near_) Add(std::move(shape), stuff, bone);
}

// Call it once, last: the wheels are taken out of model_ and not put back.
Shape Bike::Finish() {
  // Wheels turn, so the shade of what stands round them must not be painted on.
  const auto isWheel = [](const Shape::Face& face) {
    return face.corners[0].bone == kFrontWheel || face.corners[0].bone == kRearWheel;
  };
  Shape wheels;
  std::ranges::copy_if(model_.faces, std::back_inserter(wheels.faces), isWheel);
  std::erase_if(model_.faces, isWheel);
  if (near_) model_.DarkenCorners(0.1f, 0.45f);
  return model_ + wheels;
}

Shape Bike::Creased(const std::vector<Section>& sections) const {
  return shapes::Hull(HalfRings(sections), {.along = near_ ? 3 : 1, .smoothAngle = 27.f});
}

Shape Bike::Rounded(const std::vector<Section>& sections) const {
  return shapes::Hull(HalfRings(sections),
                      {.along = near_ ? 3 : 1, .around = near_ ? 2 : 1, .smoothAngle = 60.f});
}

Shape Bike::Pipe(const Path& corners, float radius) const {
  return shapes::Tube(near_ ? paths::Bent(corners, radius * 3.5f, 2) : corners, radius, Sides(6));
}

Shape Bike::Barrel(Vec3 from, Vec3 to, float radius, float endRadius) const {
  // An endRadius of zero means no taper. From afar, all three side counts come down to 4.
  return shapes::Cone(from, to, radius, endRadius > 0.f ? endRadius : radius,
                      Sides(radius > 0.04f    ? 12
                            : radius > 0.015f ? 8
                                              : 5));
}

Shape Bike::Panels(const Outline& side, float x, float thickness, float flare) const {
  Shape panel = shapes::ExtrudeSide(side, thickness, near_ ? thickness * 0.4f : 0.f);
  return panel.Warp([&](Vec3 p) { return p + kRight * (x - thickness / 2 + (p.z - side[0].x) * flare); })
      .Flat()
      .Mirror();
}

Shape Bike::Mudguard(Vec3 axle, float from, float to, float width, float skirt) const {
  // The front guard's 98 degrees make 8 steps, or 4 from afar.
  const int steps = std::max(2, Sides(RoundToInt((to - from) / 13.f)));
  std::vector<Path> rows;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 out = OnCircle(Lerp(from, to, Fraction(i, steps)));
    const float taper = i == 0 || i == steps ? 0.72f : 1.f;
    Path& row = rows.emplace_back();
    for (const Vec2& point :
         {Vec2(-1.f, 1.f), Vec2(-0.72f, 0.25f), Vec2(0.f, 0.f), Vec2(0.72f, 0.25f), Vec2(1.f, 1.f)}) {
      row.push_back(axle + Vec3(0.f, out.y, out.x) * (kWheelRadius + 0.04f - point.y * skirt * taper) +
                    kRight * (point.x * width / 2 * taper));
    }
  }
  const Vec2 middle = OnCircle((from + to) / 2);
  const Shape outside = shapes::Sheet(rows, {0.f, middle.y, middle.x}, {.smoothAngle = 60.f});
  // The sheet has no thickness, so a reversed copy supplies the underside.
  return outside + outside.Copy().InsideOut();
}

}  // namespace ks::content::workshop
