/*
 * Turns what renderers submit for one view into sorted, merged draw calls. Begin empties the
 * lists, then Offer notes a visible renderer's state in the members and has it call back into the
 * Add methods, which read that state. Finish sorts indices into the gathered items and merges
 * neighbours, so the meshes, instances and sprites handed out belong to the current view only
 * after it has run.
 */
#include "engine/render/draw_queue.h"

#include <tuple>

#include "engine/render/renderer.h"

namespace ks::inline engine {
namespace {

// GLM stores columns, so the transpose makes rows reachable by index. The dropped fourth row is 0,
// 0, 0, 1 for an affine transform.
Rows3x4 TopRows(const Mat4& matrix) {
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

template <class T>
uint32_t CountOf(const std::vector<T>& list) {
  return static_cast<uint32_t>(list.size());
}

// Skinned meshes never match, not even themselves, because a batch holds one range of bones and
// copies would need one each.
bool DrawAlike(const MeshBatch& a, const MeshBatch& b) {
  return a.mesh == b.mesh && a.material == b.material && a.bones.count == 0 && b.bones.count == 0 &&
         a.receivesShadows == b.receivesShadows && a.mirrored == b.mirrored && a.faded == b.faded;
}

bool IsACopyOf(const MeshBatch& batch, const MeshBatch& item) {
  return DrawAlike(batch, item) && batch.indices.first == item.indices.first &&
         batch.indices.count == item.indices.count;
}

bool FollowsOn(const MeshBatch& batch, const MeshBatch& item) {
  // The batch must hold a single instance: a longer index range would otherwise draw the new part
  // at the other copies' places too.
  return DrawAlike(batch, item) && batch.instances.count == 1 &&
         batch.indices.first + batch.indices.count == item.indices.first;
}

/// A shadow knows no colours, so neighbouring parts of one mesh cast theirs in one call.
bool ExtendCaster(MeshBatch& caster, const Material& material, IndexRange indices) {
  // Sidedness still has to match, since it decides which faces cast. The joined caster keeps the
  // material of its first part.
  const bool joins = caster.indices.first + caster.indices.count == indices.first &&
                     caster.material->doubleSided == material.doubleSided;
  if (joins) caster.indices.count += indices.count;
  return joins;
}

}  // namespace

void DrawQueue::Begin(const View& view) {
  view_ = view;
  materials_.clear();
  items_.clear();
  bones_.clear();
  spriteRuns_.clear();
  unsortedSprites_.clear();
}

void DrawQueue::Offer(const Renderer& renderer, const Bounds& bounds) {
  if (!renderer.IsSeenFrom(view_, bounds)) return;
  renderer_ = &renderer;
  rendererBounds_ = bounds;
  rendererDistance_ = Distance(view_.eye, bounds.ClosestPoint(view_.eye));
  rendererOpacity_ = 1.f;
  if (renderer.fadesFromSight && renderer.FadesAsAWhole())
    rendererOpacity_ = SightOpacity(renderer.fadesWith ? renderer.SightBounds() : bounds);
  // Bones from here on belong to this renderer: if 10 are stored and it adds 4, its parts get the
  // range {10, 4}.
  firstBone_ = CountOf(bones_);
  // Closing the run keeps two renderers with one texture apart, so each run sorts by its own
  // distance.
  spriteRunOpen_ = false;
  renderer.Submit(*this);
}

// A new material gets the list's size before it is added as its rank, so the third distinct one
// gets 2.
int DrawQueue::RankOf(const Material& material) {
  const auto rank = static_cast<int>(std::ranges::find(materials_, &material) - materials_.begin());
  if (rank == std::ssize(materials_)) materials_.push_back(&material);
  return rank;
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& toWorld, Rgba tint) {
  // Sub-meshes without a material slot, and slots without a sub-mesh, are left out.
  const size_t slots = std::min(mesh.SubMeshes().size(), renderer_->materials.size());
  const size_t firstItem = items_.size();
  for (size_t slot = 0; slot < slots; ++slot) {
    const Material* material = renderer_->materials[slot].get();
    const IndexRange part = mesh.SubMeshes()[slot];
    const bool casts = view_.castersOnly && material && material->blend == Blend::Opaque;
    // AddPart may have skipped earlier slots, so the item count, not the slot, tells whether this
    // mesh has a caster to extend. Without that test a part could join the caster of an earlier
    // mesh.
    if (casts && items_.size() > firstItem && ExtendCaster(items_.back().batch, *material, part)) continue;
    AddPart(mesh, part, static_cast<int>(slot), toWorld, tint);
  }
}

void DrawQueue::AddCopy(const Mesh& mesh, const Mat4& toWorld, Rgba tint, const Bounds& bounds) {
  // AddPart reads bounds and distance from these members, so Offer's values are replaced until the
  // next copy or renderer.
  rendererBounds_ = bounds;
  rendererDistance_ = Distance(view_.eye, bounds.ClosestPoint(view_.eye));
  tint.a *= SightOpacity(bounds);
  AddMesh(mesh, toWorld, tint);
}

float DrawQueue::SightOpacity(const Bounds& bounds) const {
  const bool fades = renderer_ && renderer_->fadesFromSight && view_.sight && !view_.castersOnly;
  return fades ? view_.sight->OpacityOf(bounds) : 1.f;
}

void DrawQueue::AddPart(const Mesh& mesh, IndexRange indices, int slot, const Mat4& toWorld, Rgba tint) {
  const Material* material = renderer_->materials[slot].get();
  if (!material || indices.count == 0) return;
  if (view_.castersOnly && material->blend != Blend::Opaque) return;
  // A renderer that draws scattered copies fades none as a whole: it gives each copy's opacity in the tint.
  tint.a *= rendererOpacity_;
  // An opaque part at opacity 0.4 is marked faded and goes to the blended list. Shadow casters are
  // never marked, so they stay solid.
  const bool faded =
      renderer_->fadesFromSight && !view_.castersOnly && material->blend == Blend::Opaque && tint.a < 1.f;
  if (faded && tint.a <= 0.f) return;  // Faded right out: not worth a call.
  // The bone range ends at the bones added so far, so a renderer must add them before its mesh. A
  // negative determinant means mirrored: scale (-1, 1, 1) gives a cross product of (0, 0, -1), and
  // its dot product with the third axis is -1.
  items_.push_back({.batch = {.mesh = &mesh,
                              .material = material,
                              .indices = indices,
                              .bones = {firstBone_, CountOf(bones_) - firstBone_},
                              .bounds = rendererBounds_,
                              .distance = rendererDistance_,
                              .receivesShadows = renderer_->receiveShadows,
                              .mirrored = Dot(Cross(toWorld[0], toWorld[1]), Vec3(toWorld[2])) < 0.f,
                              .faded = faded},
                    .instance = {TopRows(toWorld), renderer_->ColorOf(slot) * tint},
                    .materialRank = RankOf(*material)});
}

void DrawQueue::AddBone(const Mat4& meshToWorld) { bones_.push_back(TopRows(meshToWorld)); }

void DrawQueue::AddSprite(const Texture& texture, const std::array<SpriteVertex, 4>& corners) {
  if (view_.castersOnly) return;
  // The exchange opens the run and reports whether one was open. When none was, the test stops
  // there and never calls back() on an empty list.
  if (!std::exchange(spriteRunOpen_, true) || spriteRuns_.back().texture != &texture) {
    spriteRuns_.push_back(
        {&texture, {CountOf(unsortedSprites_), 0}, Distance(view_.eye, rendererBounds_.Center())});
  }
  // The quad becomes triangles 0-1-2 and 0-2-3, hence six vertices a sprite.
  for (const int corner : {0, 1, 2, 0, 2, 3}) unsortedSprites_.push_back(corners[corner]);
  spriteRuns_.back().vertices.count += 6;
}

void DrawQueue::Finish() {
  FinishMeshes();
  FinishSprites();
}

void DrawQueue::FinishMeshes() {
  solidOrder_.clear();
  blendedOrder_.clear();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const MeshBatch& batch = items_[i].batch;
    (batch.material->blend == Blend::Opaque && !batch.faded ? solidOrder_ : blendedOrder_).push_back(i);
  }
  // Merge compares an item only with the last batch, so equal meshes, ranges and materials must
  // lie side by side. The index comes last to settle ties the same way each time, as this sort is
  // not stable.
  std::ranges::sort(solidOrder_, {}, [this](uint32_t i) {
    const MeshBatch& batch = items_[i].batch;
    return std::tuple(batch.mesh->Id(), batch.indices.first, items_[i].materialRank, batch.mirrored,
                      batch.distance, i);
  });
  // Distances 30 and 10 become keys -30 and -10, so the farther thing is drawn first.
  std::ranges::sort(blendedOrder_, {}, [this](uint32_t i) {
    // Added light looks the same in any order, so its copies are kept together for one call.
    const MeshBatch& batch = items_[i].batch;
    const bool additive = batch.material->blend == Blend::Additive;
    return std::tuple(batch.material->order, additive,
                      additive ? static_cast<float>(batch.mesh->Id()) : -batch.distance, i);
  });

  // Both merges append to this list, so it is emptied once, before the first.
  instances_.clear();
  Merge(solidOrder_, solid_);
  Merge(blendedOrder_, blended_);
  // The sea is dear to shade and mostly hidden, so it goes last however near it is.
  std::ranges::sort(solid_, {}, [](const MeshBatch& batch) {
    // False sorts before true, which puts water last.
    return std::tuple(batch.material->shading == Shading::Water, batch.distance, batch.instances.first);
  });
}

void DrawQueue::Merge(std::span<const uint32_t> order, std::vector<MeshBatch>& batches) {
  batches.clear();
  for (const uint32_t index : order) {
    const Item& item = items_[index];
    // After a batch of indices 0 to 36, a part starting at 36 with 24 indices and the same
    // transform and tint makes one call of 60 and adds no instance.
    if (!batches.empty() && FollowsOn(batches.back(), item.batch) && instances_.back() == item.instance) {
      MeshBatch& run = batches.back();
      run.indices.count += item.batch.indices.count;
      run.bounds.Include(item.batch.bounds);
      run.distance = std::min(run.distance, item.batch.distance);
      continue;
    }
    // A new batch takes its first item's distance. Among solid copies that is the nearest, thanks
    // to the sort.
    if (batches.empty() || !IsACopyOf(batches.back(), item.batch)) {
      batches.push_back(item.batch);
      batches.back().instances = {CountOf(instances_), 0};
    }
    batches.back().bounds.Include(item.batch.bounds);
    ++batches.back().instances.count;
    instances_.push_back(item.instance);
  }
}

void DrawQueue::FinishSprites() {
  std::ranges::sort(spriteRuns_, {},
                    [](const SpriteBatch& run) { return std::pair(-run.distance, run.vertices.first); });
  spriteBatches_.clear();
  spriteVertices_.clear();
  for (const SpriteBatch& run : spriteRuns_) {
    // Vertices are copied in sorted order, so neighbouring runs of one texture form one unbroken
    // range and share a call.
    if (spriteBatches_.empty() || spriteBatches_.back().texture != run.texture) {
      spriteBatches_.push_back({run.texture, {CountOf(spriteVertices_), 0}, run.distance});
    }
    const auto first = unsortedSprites_.begin() + run.vertices.first;
    spriteVertices_.insert(spriteVertices_.end(), first, first + run.vertices.count);
    spriteBatches_.back().vertices.count += run.vertices.count;
  }
}

}  // namespace ks::inline engine
