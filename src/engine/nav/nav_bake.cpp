/*
 * Turns triangles into a tiled Detour mesh and writes it out as bytes. Bake lays a grid of square
 * tiles over the ground, hands each tile the triangles that touch it or its border, and runs
 * Recast on one tile at a time, from voxels through regions and contours to polygons. The finished
 * tiles collect in one mesh, which links neighbours as they are added. Only then can the flood
 * from the seeds cross from tile to tile, and only after that are the tiles written.
 */
#include "engine/nav/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <bit>
#include <cstring>

#include "engine/nav/nav_format.h"

namespace ks::inline engine {
namespace {

// With the default cell of 0.5 m a tile is 64 m wide.
constexpr int kTileCells = 128;
/// A polygon's reference has this many bits for its tile and its place in the tile.
constexpr int kReferenceBits = 22;
// At this many tiles, each has room for 2^22 / 2^13 = 512 polygons.
constexpr int kMostTiles = 1 << 13;
constexpr float kEdgeErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 48;
// Counted in cells of area: 64 cells of 0.5 m are 16 square metres. Smaller isolated patches are
// dropped.
constexpr int kSmallestIslandCells = 8 * 8;
constexpr int kMergedRegionCells = 20 * 20;
constexpr float kHeightSampleCells = 6.f;
constexpr float kSeedReach = 5.f;

class Baker {
 public:
  Baker(const MeshData& ground, std::span<const NavBlock> blocks, const NavBakeSettings& settings)
      : ground_(ground), blocks_(blocks), settings_(settings), bounds_(ground.ComputeBounds()) {
    // Flat ground would otherwise give a box without height. The room on top leaves space for an
    // agent above the highest point.
    bounds_.min.y -= settings.cellHeight;
    bounds_.max.y += settings.agentHeight;
  }

  Result<std::string> Bake() {
    // The extra one covers the remainder and keeps both counts at 1 or more, which the division
    // below relies on. At 64 m a tile, 130 m gives 2 + 1 = 3 columns.
    columns_ = FloorToInt(bounds_.Size().x / TileSize()) + 1;
    rows_ = FloorToInt(bounds_.Size().z / TileSize()) + 1;
    // Dividing instead of multiplying keeps a huge ground from overflowing. With 100 rows, 8192 /
    // 100 allows 81 columns.
    if (columns_ > kMostTiles / rows_) return Error{"The ground is too large for one navigation mesh"};
    // Detour gives tiles and polygons whole bits of a reference, so the slots are a power of two:
    // 30 tiles take 32 slots, which leaves 2^22 / 32 = 131072 polygons for each.
    const int tileSlots = static_cast<int>(std::bit_ceil(static_cast<unsigned>(columns_ * rows_)));
    const dtNavMeshParams params{{bounds_.min.x, bounds_.min.y, bounds_.min.z},
                                 TileSize(),
                                 TileSize(),
                                 tileSlots,
                                 (1 << kReferenceBits) / tileSlots};
    mesh_->init(&params);

    const auto triangles = SortTrianglesIntoTiles();
    for (int tile = 0; tile < columns_ * rows_; ++tile) {
      // A tile that no triangle touches is skipped and leaves no trace in the file.
      if (!triangles[tile].empty() && !BakeTile(tile % columns_, tile / columns_, triangles[tile]))
        return Error{"A tile of the navigation mesh could not be built"};
    }
    // This has to wait for the last tile, since the flood follows links that exist only once both
    // neighbours are in.
    if (!settings_.seeds.empty() && !KeepReachable())
      return Error{"A seed of the navigation mesh lies off the ground"};
    return Serialize();
  }

 private:
  float TileSize() const { return kTileCells * settings_.cellSize; }
  int RadiusCells() const { return CeilToInt(settings_.agentRadius / settings_.cellSize); }
  // Ground beyond the edge must be known for erosion and regions to come out alike on both sides
  // of a seam. The defaults give 2 + 3 = 5 cells, or 2.5 m.
  int BorderCells() const { return RadiusCells() + 3; }
  float Border() const { return static_cast<float>(BorderCells()) * settings_.cellSize; }
  // A step goes to the nearest cell, 0.4 / 0.1 = 4, while radius and height round up so that
  // clearance is not cut short.
  int ClimbCells() const { return RoundToInt(settings_.maxStep / settings_.cellHeight); }
  int HeightCells() const { return CeilToInt(settings_.agentHeight / settings_.cellHeight); }
  const Vec3& Corner(size_t index) const { return ground_.vertices[ground_.indices[index]].position; }

  /// For each tile, where its triangles begin in the indices.
  std::vector<std::vector<size_t>> SortTrianglesIntoTiles() const {
    std::vector<std::vector<size_t>> tiles(static_cast<size_t>(columns_ * rows_));
    for (size_t first = 0; first + 2 < ground_.indices.size(); first += 3) {
      Bounds box;
      for (size_t i = first; i < first + 3; ++i) box.Include(Corner(i));
      // Widened by the border, a triangle near a seam goes to both tiles. With tiles of 64 m and a
      // border of 2.5 m, one from 62 to 63 m reaches from 59.5 to 65.5 and lands in tiles 0 and 1.
      const Vec3 low = (box.min - bounds_.min - Border()) / TileSize();
      const Vec3 high = (box.max - bounds_.min + Border()) / TileSize();
      for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), rows_ - 1); ++z)
        for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), columns_ - 1); ++x)
          tiles[z * columns_ + x].push_back(first);
    }
    return tiles;
  }

  // False means that a step failed. A tile on which nobody can stand is a success that adds
  // nothing to the mesh.
  bool BakeTile(int x, int z, const std::vector<size_t>& triangles) {
    const NavOwner<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const NavOwner<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const NavOwner<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const NavOwner<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!FindStandingRoom(x, z, triangles, *field)) return false;
    // Done before the erosion, so that the agent's radius is kept clear of blocks as it is of
    // walls.
    MarkOutBlocks(*field);
    const bool built =
        rcErodeWalkableArea(&context_, RadiusCells(), *field) && rcBuildDistanceField(&context_, *field) &&
        rcBuildRegions(&context_, *field, BorderCells(), kSmallestIslandCells, kMergedRegionCells) &&
        rcBuildContours(&context_, *field, kEdgeErrorCells, kLongestEdgeCells, *contours);
    if (!built || contours->nconts == 0) return built;
    return rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context_, *polygons, *field, kHeightSampleCells * settings_.cellSize,
                                 settings_.cellHeight, *heights) &&
           (polygons->npolys == 0 || AddTile(x, z, *polygons, *heights));
  }

  bool FindStandingRoom(int x, int z, const std::vector<size_t>& triangles, rcCompactHeightfield& field) {
    const Vec3 corner = bounds_.min + Vec3(x, 0, z) * TileSize();
    const Vec3 low = corner - Vec3(Border(), 0.f, Border());
    // The box must span exactly the cells counted below: 128 + 2 * 5 = 138 to a side with the
    // defaults.
    const Vec3 high(corner.x + TileSize() + Border(), bounds_.max.y, corner.z + TileSize() + Border());
    const int cells = kTileCells + 2 * BorderCells();
    const NavOwner<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context_, *solid, cells, cells, &low.x, &high.x, settings_.cellSize,
                             settings_.cellHeight))
      return false;
    for (const size_t i : triangles) {
      const Vec3 normal = Normalized(Cross(Corner(i + 1) - Corner(i), Corner(i + 2) - Corner(i)));
      // The winding matters: a triangle that faces down has a negative y and is not walkable. It
      // is still rasterized, because it can take away the headroom of the ground below it.
      const unsigned char area = normal.y > CosDeg(settings_.maxSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA;
      if (!rcRasterizeTriangle(&context_, &Corner(i).x, &Corner(i + 1).x, &Corner(i + 2).x, area, *solid,
                               ClimbCells()))
        return false;
    }
    // The order counts. This pass makes low obstacles, such as kerbs, walkable again, and the next
    // two then take away ledges and places without headroom, among them any that it has just
    // added.
    rcFilterLowHangingWalkableObstacles(&context_, ClimbCells(), *solid);
    rcFilterLedgeSpans(&context_, HeightCells(), ClimbCells(), *solid);
    rcFilterWalkableLowHeightSpans(&context_, HeightCells(), *solid);
    return rcBuildCompactHeightfield(&context_, HeightCells(), ClimbCells(), *solid, field);
  }

  void MarkOutBlocks(rcCompactHeightfield& field) {
    for (const NavBlock& block : blocks_) {
      const Pose pose{block.center, Euler(0.f, block.yaw, 0.f), block.size * 0.5f};
      const std::array outline{pose.TransformPoint({-1, 0, -1}), pose.TransformPoint({-1, 0, 1}),
                               pose.TransformPoint({1, 0, 1}), pose.TransformPoint({1, 0, -1})};
      // Ground up to one step above or below the box is taken out too. A block 3 m high reaches
      // 1.5 + 0.4 = 1.9 m either way from its center.
      const float reach = pose.scale.y + settings_.maxStep;
      rcMarkConvexPolyArea(&context_, &outline.front().x, static_cast<int>(outline.size()),
                           block.center.y - reach, block.center.y + reach, RC_NULL_AREA, field);
    }
  }

  bool AddTile(int x, int z, rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    // Detour's default filter passes only polygons with some flag set, so without this no query
    // would find any.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = heights.meshes,
                                 .detailVerts = heights.verts,
                                 .detailVertsCount = heights.nverts,
                                 .detailTris = heights.tris,
                                 .detailTriCount = heights.ntris,
                                 .tileX = x,
                                 .tileY = z,
                                 .walkableHeight = settings_.agentHeight,
                                 .walkableRadius = settings_.agentRadius,
                                 .walkableClimb = settings_.maxStep,
                                 .cs = settings_.cellSize,
                                 .ch = settings_.cellHeight,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // A reference cannot number more polygons than maxPolys, so a fuller tile is refused. Once
    // added, the data belongs to the mesh, which frees it.
    return polygons.npolys <= mesh_->getParams()->maxPolys && dtCreateNavMeshData(&params, &data, &size) &&
           dtStatusSucceed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
  }

  template <class Visit>
  void ForEachTile(const Visit& visit) const {
    const dtNavMesh& mesh = *mesh_;
    // Slots that were never filled have no header.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
      if (mesh.getTile(i)->header) visit(*mesh.getTile(i));
  }

  /// Floods the mesh from the seeds, and leaves the rest unwalkable.
  bool KeepReachable() {
    const NavOwner<dtNavMeshQuery> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    query->init(mesh_.get(), kNavSearchNodes);
    const dtQueryFilter filter;
    const Vec3 reach(kSeedReach);
    std::vector<dtPolyRef> open;
    for (const Vec3& seed : settings_.seeds) {
      // Each seed looks 5 m either way along every axis. A reference still 0 afterwards means that
      // no polygon was there.
      query->findNearestPoly(&seed.x, &reach.x, &filter, &open.emplace_back(0), nullptr);
      if (open.back() == 0) return false;
    }
    // Not before the seeds are found: the filter would reject polygons whose flags are 0.
    ForEachTile([](const dtMeshTile& tile) {
      for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) polygon.flags = 0;
    });
    while (!open.empty()) {
      const dtPolyRef reference = open.back();
      open.pop_back();
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      mesh_->getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
      // The flag doubles as the mark of a visit, which ends the loop although links lead back and
      // seeds may share a polygon.
      if (polygon->flags != 0) continue;
      mesh_->setPolyFlags(reference, kWalkableFlag);
      for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
        open.push_back(tile->links[link].ref);
    }
    return true;
  }

  Result<std::string> Serialize() const {
    NavFileHeader header{.params = *mesh_->getParams()};
    std::string file(sizeof header, '\0');
    ForEachTile([&](const dtMeshTile& tile) {
      file.append(reinterpret_cast<const char*>(&tile.dataSize), sizeof tile.dataSize);
      file.append(reinterpret_cast<const char*>(tile.data), static_cast<size_t>(tile.dataSize));
    });
    // No tile was added, as when all the ground is too steep.
    if (file.size() == sizeof header) return Error{"Nothing of the ground is walkable"};
    // The params must be in place before the checksum is taken over them. The checksum leaves out
    // its own field, so writing it afterwards does not change the sum.
    std::memcpy(file.data(), &header, sizeof header);
    header.checksum = NavChecksum(file);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
  }

  const MeshData& ground_;
  std::span<const NavBlock> blocks_;
  const NavBakeSettings& settings_;
  Bounds bounds_;
  int columns_ = 0;
  int rows_ = 0;
  rcContext context_{false};
  NavOwner<dtNavMesh> mesh_{dtAllocNavMesh(), dtFreeNavMesh};
};

}  // namespace

Result<std::string> BakeNavMesh(const MeshData& ground, std::span<const NavBlock> blocks,
                                const NavBakeSettings& settings) {
  // Without triangles there would be no bounds to lay tiles over.
  if (ground.TriangleCount() == 0) return Error{"There is no ground to make a navigation mesh of"};
  return Baker(ground, blocks, settings).Bake();
}

}  // namespace ks::inline engine
