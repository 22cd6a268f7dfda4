/*
 * Draws an arrow as three lines on a temporary node: the shaft, then two head strokes that start
 * at its tip. The gizmo form does the same when the debug flag is on.
 */
#include "foundation/helpers/draw_arrow.h"

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "foundation/framework/debug_flag.h"

namespace ks::foundation {

void DrawArrow::ForDebug(Vec3 pos, Vec3 direction, Rgba color, float arrowHeadLength, float arrowHeadAngle) {
  Node& arrow = Instantiate("DebugArrow", [&](Node& root) {
    const auto addRay = [&](Vec3 from, Vec3 way) {
      LineRenderer& line = root.Add<LineRenderer>();
      line.points = {from, from + way};
      line.width = 0.03f;
      line.colorGradient = {{{0.f, color}}};
    };
    addRay(pos, direction);
    // Angles are measured from the arrow's own direction, so 20 gives 200 and 160: both strokes
    // run back from the tip.
    for (const float angle : {180.f + arrowHeadAngle, 180.f - arrowHeadAngle})
      addRay(pos + direction, LookRotation(direction) * AngleAxis(angle, kUp) * kForward * arrowHeadLength);
  });
  arrow.Destroy();
}

void DrawArrow::ForGizmos(Vec3 pos, Vec3 direction, Rgba color, float arrowHeadLength, float arrowHeadAngle) {
  if (DebugFlag::IsOn()) ForDebug(pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

}  // namespace ks::foundation
