/*
 * Sorts world-space triangles into chunks, then makes a node for each chunk. `Add` and `Absorb`
 * fill `chunks_`, whose keys hold indices into `materials_`, so `Build` must empty both together.
 * Chunks with the same material and options share one mesh, but each draws its own index range and
 * has its own bounds, so it is culled by itself.
 */
#include "engine/render/static_batch.h"

#include "engine/render/draw_queue.h"

namespace ks::inline engine {
namespace {

/// One square of a mesh that it shares with its neighbours, so that those in view can be drawn in one call.
class ChunkRenderer final : public MeshRenderer {
 public:
  ChunkRenderer(const MeshPtr& whole, const MaterialPtr& material, IndexRange indices, const Bounds& bounds)
      : MeshRenderer(whole, material), indices_(indices), bounds_(bounds) {}

  Bounds WorldBounds() const override {
    // The version starts empty, so the first call always works out the bounds; later calls do so
    // only after the node has moved.
    if (std::exchange(poseVersion_, GetNode().PoseVersion()) != GetNode().PoseVersion())
      placed_ = bounds_.Transformed(GetNode().WorldPose());
    return placed_;
  }
  void Submit(DrawQueue& queue) const override {
    queue.AddPart(*mesh, indices_, 0, GetNode().WorldPose().ToMatrix());
  }

 private:
  IndexRange indices_;
  Bounds bounds_;
  mutable Bounds placed_;
  mutable std::optional<uint64_t> poseVersion_;
};

void AddChunks(Node& parent, std::span<const MeshData> chunks, const MaterialPtr& material,
               const BatchOptions& options) {
  const MeshPtr whole = Mesh::FromParts(chunks);
  whole->DrawOnly();
  for (size_t i = 0; i < chunks.size(); ++i) {
    Bounds bounds;
    for (const Vertex& vertex : chunks[i].vertices) bounds.Include(vertex.position);
    // The vertices are already in world space, so the node undoes its parent's pose to stand at
    // the origin.
    Node& node = parent.AddChild("Chunk", parent.WorldPose().ToLocal({}));
    // Kept inactive until the fields below are set, so that the renderer is enabled with its final
    // settings.
    node.SetActive(false);
    node.SetLayer(options.layer);
    // Sub-mesh i must be chunk i, in the order given to `FromParts`.
    MeshRenderer& renderer = node.Add<ChunkRenderer>(whole, material, whole->SubMeshes()[i], bounds);
    renderer.isStatic = true;
    renderer.castShadows = options.castShadows;
    renderer.drawDistance = options.drawDistance;
    node.SetActive(true);
  }
}

}  // namespace

void StaticBatch::Add(const MeshData& data, const MaterialPtr& material, const Pose& toWorld,
                      BatchOptions options) {
  Add(data, {0, static_cast<uint32_t>(data.indices.size())}, material, toWorld, options);
}

void StaticBatch::Add(const MeshData& data, IndexRange range, const MaterialPtr& material,
                      const Pose& toWorld, BatchOptions options) {
  // Indices stay valid until `Build`, because materials are only ever appended.
  const auto materialIndex = static_cast<int>(std::ranges::find(materials_, material) - materials_.begin());
  if (materialIndex == std::ssize(materials_)) materials_.push_back(material);
  MeshData placed;
  // Places all the vertices even for a part of the mesh, so that `range` fits the placed indices
  // unchanged.
  placed.Append(data, toWorld);

  // Where each vertex was last copied to, so that neighbouring triangles of a chunk go on sharing it.
  std::vector<std::pair<const MeshData*, uint32_t>> copies(placed.vertices.size());
  MeshData* chunk = nullptr;
  Vec2i lastCell;
  // One or two indices left over at the end are dropped: a count of 7 gives two triangles.
  for (uint32_t first = range.first; first + 2 < range.first + range.count; first += 3) {
    const std::span corners(placed.indices.data() + first, 3);
    Vec3 middle;
    for (const uint32_t corner : corners) middle += placed.vertices[corner].position / 3.f;
    // Rounds down, not towards zero: with chunks of 160, an x of -10 falls in column -1, while 10
    // falls in column 0.
    const Vec2i cell(FloorToInt(middle.x / chunkSize_), FloorToInt(middle.z / chunkSize_));
    // Looks the chunk up only when the cell changes. Entries of a `std::map` do not move as others
    // are added, so this pointer and those in `copies` stay good.
    if (!chunk || cell != lastCell) chunk = &chunks_[{materialIndex, options, cell.x, cell.y}];
    lastCell = cell;

    for (const uint32_t corner : corners) {
      // Only the last chunk is remembered. A vertex used by chunk A, then B, then A again is
      // copied into A twice, which costs memory but draws the same.
      if (copies[corner].first != chunk) {
        copies[corner] = {chunk, static_cast<uint32_t>(chunk->vertices.size())};
        chunk->vertices.push_back(placed.vertices[corner]);
      }
      chunk->indices.push_back(copies[corner].second);
    }
  }
}

void StaticBatch::Absorb(Node& root) {
  for (const Ref<MeshRenderer>& renderer : root.GetAll<MeshRenderer>()) {
    const MeshRenderer& object = *renderer.Get();
    // Exact type only: a subclass may draw or place its mesh in its own way, as a skinned one
    // does, and welding would lose that. Chunks already built are passed over too.
    const bool plain = typeid(object) == typeid(MeshRenderer);
    if (!plain || !renderer->isStatic || !renderer->IsEnabled() || !renderer->mesh) continue;
    int slot = 0;
    for (const IndexRange range : renderer->mesh->SubMeshes()) {
      Add(renderer->mesh->Data(), range, renderer->SharedMaterial(slot++), root.WorldPose(),
          {root.GetLayer(), renderer->castShadows, renderer->drawDistance});
    }
    // Stops it being drawn twice, and a second `Absorb` from taking it again.
    renderer->SetEnabled(false);
  }
  for (const auto& child : root.Children()) {
    // An inactive child is skipped with everything below it.
    if (child->IsActiveSelf()) Absorb(*child);
  }
}

void StaticBatch::Build(Node& parent) {
  // The chunks are in order of column and row, which keeps neighbours together in their mesh.
  std::map<std::pair<int, BatchOptions>, std::vector<MeshData>> groups;
  // Taking the map out empties the batch and lets the vertices be moved instead of copied.
  for (auto& [key, data] : std::exchange(chunks_, {})) {
    const auto& [materialIndex, options, column, row] = key;
    groups[{materialIndex, options}].push_back(std::move(data));
  }
  // Two materials with the same options over three chunks each make two meshes and six nodes.
  for (const auto& [key, chunks] : groups) AddChunks(parent, chunks, materials_[key.first], key.second);
  materials_.clear();
}

}  // namespace ks::inline engine
