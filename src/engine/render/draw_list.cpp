/*
 * Collects flat shapes into one vertex array and into batches of indices that share a texture and
 * clip rectangle. Every shape passes through Place, which drops it if it lies outside the current
 * clip, stores its vertices and asks BatchFor where its indices go. Reset must run before the
 * first shape, since it lays down the screen as the bottom clip.
 */
#include "engine/render/draw_list.h"

#include "engine/core/assert.h"
#include "engine/core/global.h"

namespace ks::inline engine {
namespace {

// Boxes that lie apart give an inverted result: 0 to 2 and 5 to 7 give 5 to 2, which HasArea
// rejects. So do boxes that merely touch.
Box2 Common(const Box2& a, const Box2& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
Box2 Around(const Box2& a, const Box2& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
bool HasArea(const Box2& box) { return box.min.x < box.max.x && box.min.y < box.max.y; }
bool Overlap(const Box2& a, const Box2& b) { return HasArea(Common(a, b)); }

}  // namespace

Signal<DrawList*>& DrawList::OnFill() {
  static Global<Signal<DrawList*>> signal;
  return *signal;
}

void DrawList::Reset(Vec2 screenSize) {
  vertices_.clear();
  batchCount_ = 0;
  clips_.assign(1, {{0, 0}, screenSize});
}

void DrawList::PushClip(const Box2& rect) { clips_.push_back(Common(clips_.back(), rect)); }

void DrawList::PopClip() {
  KS_ASSERT(clips_.size() > 1);
  clips_.pop_back();
}

void DrawList::AddRect(const Box2& rect, Rgba color, const Brush& brush, const Box2& uv) {
  // Screen y runs up and texture y down, so the bottom corners take uv.max.y.
  const OverlayVertex corners[] = {{rect.min, {uv.min.x, uv.max.y}, color},
                                   {{rect.min.x, rect.max.y}, uv.min, color},
                                   {rect.max, {uv.max.x, uv.min.y}, color},
                                   {{rect.max.x, rect.min.y}, uv.max, color}};
  AddQuads(corners, brush);
}

void DrawList::AddQuads(std::span<const OverlayVertex> corners, const Brush& brush) {
  // Read before Place, which appends the vertices that these indices count from.
  const auto first = static_cast<uint32_t>(vertices_.size());
  Batch* batch = Place(corners, brush);
  // A trailing group of fewer than four vertices gets no indices.
  for (uint32_t quad = 0; batch && quad + 3 < corners.size(); quad += 4) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) batch->indices.push_back(first + quad + corner);
  }
}

void DrawList::AddFan(std::span<const OverlayVertex> vertices, const Brush& brush) {
  const auto first = static_cast<uint32_t>(vertices_.size());
  Batch* batch = Place(vertices, brush);
  for (uint32_t i = 1; batch && i + 1 < vertices.size(); ++i)
    batch->indices.insert(batch->indices.end(), {first, first + i, first + i + 1});
}

DrawList::Batch* DrawList::Place(std::span<const OverlayVertex> vertices, const Brush& brush) {
  // Starts inverted so that the first vertex sets it; an empty shape stays without area and is
  // dropped.
  Box2 area{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const OverlayVertex& vertex : vertices) area = Around(area, {vertex.position, vertex.position});
  area = Common(area, clips_.back());
  if (!HasArea(area)) return nullptr;

  // Additive travels with each vertex, so additive and ordinary shapes can share a batch.
  const Vec4 field(brush.fieldPixels, brush.edge, brush.outlineEdge, brush.additive ? 1.f : 0.f);
  for (const OverlayVertex& vertex : vertices)
    vertices_.push_back({vertex.position, vertex.uv, vertex.color, brush.outlineColor, field});

  Batch& batch = BatchFor(brush.texture, area);
  // Growing the last box keeps the list short. It may claim more than is painted, which can cost a
  // merge but never the painting order.
  if (!batch.covered.empty() && Overlap(batch.covered.back(), area)) {
    batch.covered.back() = Around(batch.covered.back(), area);
  } else {
    batch.covered.push_back(area);
  }
  return &batch;
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Box2& area) {
  // The earliest batch that will do leaves the most room for what comes next.
  Batch* earliest = nullptr;
  // Walks back from the newest batch and stops at the first that paints under this shape, as going
  // any earlier would put the shape beneath it. That batch itself still qualifies, because later
  // indices are drawn on top.
  for (size_t i = batchCount_; i-- > 0;) {
    Batch& batch = batches_[i];
    if (batch.texture == texture && batch.clip == clips_.back()) earliest = &batch;
    if (std::ranges::any_of(batch.covered, [&area](const Box2& painted) { return Overlap(painted, area); }))
      break;
  }
  if (earliest) return *earliest;

  // Batches left from an earlier list are reused with their memory, so each field has to be set
  // again.
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.texture = texture;
  batch.clip = clips_.back();
  batch.indices.clear();
  batch.covered.clear();
  return batch;
}

}  // namespace ks::inline engine
