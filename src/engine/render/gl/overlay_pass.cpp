/*
 * Refills a draw list through its fill callback, joins the indices of its batches into one buffer
 * and uploads that and the vertices once. Each batch is then drawn with its own clip, program and
 * texture. The constructor records the vertex layout, so drawing only rebinds it.
 */
#include "engine/render/gl/overlay_pass.h"

namespace ks::inline engine {
namespace gl {

OverlayPass::OverlayPass(Device& device) : device_(device) {
  using Packed = DrawList::PackedVertex;
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Attribute<Packed>(0, 2, GL_FLOAT, offsetof(Packed, position));
  Attribute<Packed>(1, 2, GL_FLOAT, offsetof(Packed, uv));
  Attribute<Packed>(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
  Attribute<Packed>(3, 4, GL_UNSIGNED_BYTE, offsetof(Packed, outlineColor));
  Attribute<Packed>(4, 4, GL_FLOAT, offsetof(Packed, field));
}

void OverlayPass::Draw(Vec2i screenSize) {
  list_.Reset(screenSize);
  DrawList::OnFill()(&list_);
  allIndices_.clear();
  for (const DrawList::Batch& batch : list_.Batches())
    allIndices_.insert(allIndices_.end(), batch.indices.begin(), batch.indices.end());
  if (allIndices_.empty()) return;

  // The layout comes first because it remembers the index buffer bound while it is current.
  glBindVertexArray(layout_);
  Upload(GL_ARRAY_BUFFER, vertices_, list_.Vertices());
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, allIndices_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  // Counts indices, not bytes: after a batch of 6, the next starts at 6, which is byte 24.
  size_t first = 0;
  for (const DrawList::Batch& batch : list_.Batches()) {
    // Both edges are rounded before subtracting, so clips that share an edge meet at the same
    // pixel.
    const Vec2i low(glm::round(batch.clip.min));
    const Vec2i high(glm::round(batch.clip.max));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    device_.programs.Use(Shader::Overlay, batch.texture ? uint32_t{kTextured} : 0)
        .Set(Uniform::Texel, 1.f / Vec2(screenSize));
    device_.cache.Bind(batch.texture, kMainUnit);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   Offset(first * sizeof(uint32_t)));
    device_.Count(batch.indices.size());
    ++device_.stats.overlayDraws;
    first += batch.indices.size();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace gl
}  // namespace ks::inline engine
