/*
 * Builds a ribbon from one quad for each pair of neighbouring points. Submit measures the line
 * first, since colours depend on the share of its length covered, then walks the points and
 * carries each edge over into the next quad.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/time.h"
#include "engine/render/draw_queue.h"
#include "engine/render/sprite_sheet.h"

namespace ks::inline engine {

Vec3 LineRenderer::PointInWorld(size_t index) const {
  return useWorldSpace ? points[index] : GetNode().TransformPoint(points[index]);
}

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  for (size_t i = 0; i < points.size(); ++i) bounds.Include(Bounds::Around(PointInWorld(i), Vec3(width)));
  return bounds;
}

void LineRenderer::Submit(DrawQueue& queue) const {
  float length = 0.f;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(PointInWorld(i - 1), PointInWorld(i));
  // Also catches an empty list or a single point, and keeps the division by length below valid.
  if (length <= 0.f) return;

  // Without a texture, a cut across the square sprite gives smooth edges.
  const Box2 square = SpriteSheet::CellOf(ParticleSprite::Square);
  const Vec2 across = texture ? Vec2(0.f, 1.f) : Vec2(square.min.y, square.max.y);
  // Wrapped to one repeat, so that u stays small however long the game runs.
  const float scroll = Repeat(Time::Elapsed() * scrollSpeed, textureLength);
  std::array<SpriteVertex, 4> quad{};
  float along = 0.f;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 point = PointInWorld(i);
    const Vec3 before = PointInWorld(i > 0 ? i - 1 : i);
    // Unit directions in and out weigh the same whatever the segments' lengths, so the edge halves
    // the bend.
    const Vec3 heading =
        Normalized(point - before) + Normalized(PointInWorld(std::min(i + 1, points.size() - 1)) - point);
    const Vec3 facing = alignment == LineAlignment::Flat ? kUp : queue.GetView().eye - point;
    const Vec3 side = Normalized(Cross(facing, heading)) * (width * 0.5f);
    along += Distance(before, point);

    const float u = texture ? (along - scroll) / textureLength : (square.min.x + square.max.x) * 0.5f;
    const Rgba8 color = colorGradient.Evaluate(along / length);
    // The last edge moves to the front, swapped so that the corners run round the quad. The first
    // point only supplies an edge, so nothing is queued for it.
    quad = {quad[3], quad[2], SpriteVertex{point + side, {u, across.y}, color, additive ? 1.f : 0.f},
            SpriteVertex{point - side, {u, across.x}, color, additive ? 1.f : 0.f}};
    if (i > 0) queue.AddSprite(texture ? *texture : SpriteSheet::GetTexture(), quad);
  }
}

}  // namespace ks::inline engine
