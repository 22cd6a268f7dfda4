/*
 * Draws the city from above as SVG text, painting from the bottom layer up: sea, coast, pier and
 * stunt yard, blocks, buildings, then roads. World positions go straight into the shapes, and the
 * viewBox does the scaling to pixels. Since later shapes cover earlier ones, the order of the
 * appends in DrawMap decides what stays visible.
 */
#include "bake/city/map_drawing.h"

#include <fmt/core.h>

#include "content/city/blocks.h"
#include "content/city/city.h"
#include "content/modelling/shapes.h"

namespace ks::bake {
namespace {

using namespace content;
using namespace content::city;

constexpr int kPixels = 1024;

// SVG's y axis points down, so z is negated to keep +z at the top: (10, 0, 20) becomes
// "10.0,-20.0".
std::string Points(const Path& line) {
  std::string text;
  for (const Vec3& point : line) text += fmt::format("{:.1f},{:.1f} ", point.x, -point.z);
  return text;
}

// A stroke straddles the edge, so one of twice the margin widens the area by the margin itself.
std::string Area(const Path& edge, std::string_view color, float margin = 0.f) {
  return fmt::format(R"(<polygon points="{0}" fill="{1}" stroke="{1}" stroke-width="{2}"/>)", Points(edge),
                     color, 2.f * margin);
}

std::string Road(const Path& line, std::string_view color, float width) {
  return fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}"/>)", Points(line),
                     color, width);
}

Path Corners(Vec2 size, const Pose& pose) {
  Path corners;
  for (const Vec2& corner : outlines::Rectangle(size))
    corners.push_back(pose.TransformPoint(AtHeight(corner)));
  return corners;
}

/// Dark, so that icons and the route stand out.
std::string_view ColorOf(const Cell& cell) {
  if (cell.use == LandUse::Park) return "#3f8050";
  switch (cell.district) {
    case District::Downtown: return "#46608f";
    case District::BrickQuarter: return "#8a5444";
    case District::Seafront: return "#3f8a8a";
    case District::Harbour: break;
  }
  return "#6f6a58";
}

}  // namespace

std::string DrawMap(const Scenery& scenery) {
  const Rect& box = kMinimapBounds;
  // With y flipped, the top of the view is the negated maximum: a box from -100 to 300 starts at
  // -300.
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {2} {3} {4}" stroke-linejoin="round">)",
      kPixels, box.x, -box.Max().y, box.width, box.height);
  svg += Area(Corners(box.Size(), {AtHeight(box.Center())}), "#17456b");
  // Widest first, so each narrower area leaves a band of the one beneath it showing.
  svg += Area(TheLayout().ring, "#1f6488", 72.f) + Area(TheLayout().ring, "#b09a68", 50.f) +
         Area(TheLayout().ring, "#3f8050", 26.f);
  svg += Area(Corners(kPier.Size(), {AtHeight(kPier.Center())}), "#6f6a58");
  svg += Area(Corners(kStuntYard.Size(), {AtHeight(kStuntYard.Center())}), "#94683a");
  for (const Block& block : Blocks()) {
    if (!block.isCoast) svg += Area(block.Edge(kRoadHalfWidth, 0.f), ColorOf(block.FirstCell()), 4.f);
  }

  // The opacity belongs to the group, so solids that overlap don't darken each other.
  svg += R"(<g opacity="0.32">)";
  for (const NavBlock& solid : scenery.solids)
    svg += Area(Corners(OnPlan(solid.size), {solid.center, Euler(0.f, solid.yaw, 0.f)}), "#0b1020");
  // Square caps carry a street half its width past its ends, 7.5 for a width of 15, which fills
  // the corners where streets meet.
  svg += R"(</g><g stroke-linecap="square">)";
  for (const Street& street : TheLayout().streets)
    svg += Road(street.centreLine, street.HasTraffic() ? "#aab3c4" : "#8b929e", 15.f);
  svg += Road(TheLayout().flyover, "#222a3c", 23.f) + Road(TheLayout().ring, "#d5dae4", 18.f);
  return svg + "</g></svg>";
}

}  // namespace ks::bake
