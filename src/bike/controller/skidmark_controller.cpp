/*
 * Lays skid marks into one mesh that is allocated whole on starting, four corners and two
 * triangles to a mark. AddSkidMark writes a section into the ring slot at markIndex_ and links it
 * to the section given as lastIndex; UpdateSkidmarksMesh then stretches a quad between the two.
 * The caller keeps one index per strip and passes it back each time. The renderer draws just the
 * slots filled so far.
 */
#include "bike/controller/skidmark_controller.h"

#include "engine/render/draw_queue.h"

namespace ks::bike {
namespace {

constexpr float kContactOffset = 0.02f;  // Metres above the road.
// Both limits are compared with squared lengths: 0.25 m at the least, about 0.79 m at the most.
constexpr float kMinSpacingSquared = 0.0625f;
constexpr float kMaxSpacingSquared = 0.625f;
constexpr uint32_t kCorners = 4;
constexpr uint32_t kIndicesInAQuad = 6;

}  // namespace

void SkidmarkRenderer::Submit(DrawQueue& queue) const {
  queue.AddPart(*mesh, {0, quadsInUse * kIndicesInAQuad}, 0, GetNode().WorldPose().ToMatrix());
}

void SkidmarkController::OnWake() {
  // Vertices hold world positions but are drawn through this node's pose, so an offset node would
  // shift the marks.
  if (!Approximately(GetNode().Position(), kZero)) GetNode().SetPositionAndRotation(kZero, kIdentity);
}

void SkidmarkController::OnStart() {
  skidmarks_.assign(MaxSkidMarks, {});
  MeshData quads;
  quads.vertices.resize(skidmarks_.size() * kCorners);
  for (uint32_t first = 0; first < quads.vertices.size(); first += kCorners) {
    for (const uint32_t corner : {0u, 2u, 1u, 2u, 3u, 1u}) quads.indices.push_back(first + corner);
  }
  mesh_ = Mesh::Create(quads);

  renderer_ = GetNode().GetOrAdd<SkidmarkRenderer>();
  renderer_->castShadows = renderer_->receiveShadows = false;
  renderer_->SetMaterial(SkidmarkMaterial);
}

int SkidmarkController::AddSkidMark(Vec3 pos, Vec3 normal, float opacity, int lastIndex) {
  if (opacity < 0.f) return kNoMark;
  // An opacity of 0.5 gives 127. Below 1/255 the alpha is 0, which the other overload answers with
  // kNoMark, ending the strip.
  const auto alpha = static_cast<uint8_t>(TruncateToInt(std::min(opacity, 1.f) * 255.f));
  return AddSkidMark(pos, normal, Rgba8(0, 0, 0, alpha), lastIndex);
}

int SkidmarkController::AddSkidMark(Vec3 pos, Vec3 normal, Rgba8 colour, int lastIndex) {
  if (colour.a == 0 || skidmarks_.empty()) return kNoMark;
  pos += normal * kContactOffset;

  const Vec3 step = lastIndex == kNoMark ? kZero : pos - skidmarks_[lastIndex].Pos;
  // Too close: the same index goes back, so the strip waits until the wheel has gone far enough.
  if (lastIndex != kNoMark && LengthSquared(step) < kMinSpacingSquared) return lastIndex;
  if (LengthSquared(step) > kMaxSpacingSquared) lastIndex = kNoMark;

  const Vec3 halfWidth = Normalized(Cross(step, normal)) * SkidmarkWidth * 0.5f;
  skidmarks_[markIndex_] = {pos, normal, pos + halfWidth, pos - halfWidth, colour, lastIndex};
  if (lastIndex != kNoMark) {
    // The first section of a strip only learns its direction from the second.
    if (SkidMarkSection& previous = skidmarks_[lastIndex]; previous.LastIndex == kNoMark) {
      previous.Posl = previous.Pos + halfWidth;
      previous.Posr = previous.Pos - halfWidth;
    }
    UpdateSkidmarksMesh();
  }
  // Gives the slot just written and moves on; with 2048 slots, 2047 is followed by 0.
  return std::exchange(markIndex_, (markIndex_ + 1) % static_cast<int>(skidmarks_.size()));
}

void SkidmarkController::UpdateSkidmarksMesh() {
  const SkidMarkSection& to = skidmarks_[markIndex_];
  const SkidMarkSection& from = skidmarks_[to.LastIndex];
  const Vertex quad[kCorners] = {{from.Posl, from.Normal, {0.f, 0.f}, from.Colour},
                                 {from.Posr, from.Normal, {1.f, 0.f}, from.Colour},
                                 {to.Posl, to.Normal, {0.f, 1.f}, to.Colour},
                                 {to.Posr, to.Normal, {1.f, 1.f}, to.Colour}};
  mesh_->SetVertices(static_cast<size_t>(markIndex_) * kCorners, quad);
  // The maximum keeps the whole ring drawn after markIndex_ has wrapped to 0.
  renderer_->quadsInUse = std::max(renderer_->quadsInUse, static_cast<uint32_t>(markIndex_) + 1);
  renderer_->mesh = mesh_;  // Until now there was nothing to draw.
}

}  // namespace ks::bike
