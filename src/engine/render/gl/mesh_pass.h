#pragma once

#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/device.h"

namespace ks::inline engine {

class Light;

namespace gl {

/// Draws the meshes and sprites of a finished queue.
class MeshPass {
 public:
  explicit MeshPass(Device& device);

  /// `allowed` holds those of the shadow and grain features that this pass may use. A picture that is drawn
  /// upside down has its faces wound the other way.
  void Begin(const DrawQueue& queue, uint32_t allowed = 0, bool upsideDown = false);
  /// Lights what follows with the lamps nearest the eye.
  void ChooseLamps(int count);

  void DrawDepth();
  void DrawSolid();
  /// The blended things, save the solid ones seen through.
  void DrawBlended();
  void DrawSprites();
  /// The solid things that fade from the camera's sight, after the sprites behind them.
  void DrawSeenThrough();

 private:
  uint32_t FeaturesOf(const MeshBatch& batch) const;
  bool IsLampLit(const MeshBatch& batch) const;
  void DrawShaded(const MeshBatch& batch);
  void Draw(const MeshBatch& batch, const Program& program);

  Device& device_;
  const DrawQueue* queue_ = nullptr;
  uint32_t allowed_ = 0;
  bool upsideDown_ = false;
  std::vector<const Light*> lamps_;
  std::vector<Vec4> lampUniforms_;
  Buffer instances_;
  Buffer spriteVertices_;
  VertexArray spriteLayout_;
};

}  // namespace gl
}  // namespace ks::inline engine
