#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace ks::inline engine {

class Renderer;

/// The top three rows of a transform.
using Rows3x4 = std::array<Vec4, 3>;

struct MeshInstance {
  Rows3x4 toWorld;
  Rgba tint;

  bool operator==(const MeshInstance&) const = default;
};

/// One draw call: copies of a sub-mesh in one material.
struct MeshBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  IndexRange indices;
  IndexRange bones;  ///< Within DrawQueue::Bones; none unless skinned.
  IndexRange instances;
  Bounds bounds;
  float distance = 0;
  bool receivesShadows = true;
  bool mirrored = false;
  bool faded = false;  ///< Solid, but drawn see-through with the blended things.
};

/// A corner of an unlit, blended quad.
struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Rgba8 color;
  float additive;
};

/// One draw call of quads.
struct SpriteBatch {
  const Texture* texture = nullptr;
  IndexRange vertices;
  float distance = 0;
};

/// Gathers what one view sees and orders it for drawing, with no graphics calls. It keeps its memory from
/// frame to frame.
class DrawQueue {
 public:
  void Begin(const View& view);
  /// Has a renderer with these bounds submit itself, if the view sees it.
  void Offer(const Renderer& renderer, const Bounds& bounds);
  /// Merges copies and sorts: solid things from front to back, blended ones from back to front.
  void Finish();

  const View& GetView() const { return view_; }
  /// From the eye to the nearest side of the renderer that is submitting.
  float RendererDistance() const { return rendererDistance_; }
  /// Every sub-mesh, in the submitting renderer's materials.
  void AddMesh(const Mesh& mesh, const Mat4& toWorld, Rgba tint = {1, 1, 1, 1});
  /// One of the scattered copies that a renderer draws, within these world bounds. It sorts and fades by its
  /// own place, not by the bounds of them all: seen through, a far copy must not be drawn over a near thing.
  void AddCopy(const Mesh& mesh, const Mat4& toWorld, Rgba tint, const Bounds& bounds);
  /// One run of a mesh's indices, in one of the submitting renderer's materials. Runs that follow on from
  /// each other in the same place share a call.
  void AddPart(const Mesh& mesh, IndexRange indices, int slot, const Mat4& toWorld, Rgba tint = {1, 1, 1, 1});
  /// A skinned mesh takes the bones added since its renderer began to submit.
  void AddBone(const Mat4& meshToWorld);
  /// Corners in order round the quad. The texture must live until the frame is drawn.
  void AddSprite(const Texture& texture, const std::array<SpriteVertex, 4>& corners);

  std::span<const MeshBatch> Solid() const { return solid_; }
  std::span<const MeshBatch> Blended() const { return blended_; }
  std::span<const MeshInstance> Instances() const { return instances_; }
  std::span<const Rows3x4> Bones() const { return bones_; }
  std::span<const SpriteBatch> SpriteBatches() const { return spriteBatches_; }
  std::span<const SpriteVertex> SpriteVertices() const { return spriteVertices_; }

 private:
  struct Item {
    MeshBatch batch;
    MeshInstance instance;
    int materialRank = 0;  ///< In order of first use, so that the order of drawing never hangs on addresses.
  };

  int RankOf(const Material& material);
  /// How opaque what the submitting renderer draws within these bounds must look, as it fades from the
  /// view's sight: 1 for a renderer that does not fade.
  float SightOpacity(const Bounds& bounds) const;
  void Merge(std::span<const uint32_t> order, std::vector<MeshBatch>& batches);
  void FinishMeshes();
  void FinishSprites();

  View view_;
  const Renderer* renderer_ = nullptr;
  Bounds rendererBounds_;
  float rendererDistance_ = 0;
  float rendererOpacity_ = 1;
  uint32_t firstBone_ = 0;
  bool spriteRunOpen_ = false;

  std::vector<const Material*> materials_;
  std::vector<Item> items_;
  std::vector<uint32_t> solidOrder_;
  std::vector<uint32_t> blendedOrder_;
  std::vector<SpriteBatch> spriteRuns_;
  std::vector<SpriteVertex> unsortedSprites_;

  std::vector<MeshBatch> solid_;
  std::vector<MeshBatch> blended_;
  std::vector<MeshInstance> instances_;
  std::vector<Rows3x4> bones_;
  std::vector<SpriteBatch> spriteBatches_;
  std::vector<SpriteVertex> spriteVertices_;
};

}  // namespace ks::inline engine
