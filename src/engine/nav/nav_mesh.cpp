/*
 * Loads baked tiles into Detour and answers queries for the nearest point and for paths. Both
 * begin with Locate, which turns a free position into a polygon and a point on it. FindPath then
 * tries a straight line, and only if that fails searches for a corridor of polygons and pulls it
 * tight into corners. The buffers for this belong to the mesh and are reused by each call, so
 * calls to FindPath on one mesh must not overlap.
 */
#include "engine/nav/nav_mesh.h"

#include <cstring>

#include "engine/nav/nav_format.h"

namespace ks::inline engine {
namespace {

constexpr int kMostPolygons = 2048;
constexpr int kMostCorners = 256;
/// A search starts in this radius, in metres, and widens until it finds ground.
constexpr float kFirstSearchRadius = 1.f;
constexpr float kSearchGrowth = 4.f;

struct Spot {
  dtPolyRef polygon = 0;
  Vec3 position;
  float distance = kInfinity;
};

/// Detour's own search prefers the polygon below a point to a nearer one beside it.
class NearestSpot final : public dtPolyQuery {
 public:
  NearestSpot(const dtNavMeshQuery& query, Vec3 position) : query_(query), position_(position) {}

  // Detour may hand over the polygons of one query in several batches, so the best is carried from
  // call to call.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    for (const dtPolyRef polygon : std::span(polygons, static_cast<size_t>(count))) {
      Vec3 point;
      query_.closestPointOnPoly(polygon, &position_.x, &point.x, nullptr);
      if (const float distance = Distance(point, position_); distance < best.distance)
        best = {polygon, point, distance};
    }
  }

  Spot best;

 private:
  const dtNavMeshQuery& query_;
  Vec3 position_;
};

}  // namespace

struct NavMesh::Data {
  bool AddTiles(std::string_view bytes) {
    while (!bytes.empty()) {
      int size = 0;
      if (bytes.size() < sizeof size) return false;
      std::memcpy(&size, bytes.data(), sizeof size);
      bytes.remove_prefix(sizeof size);
      // The size comes from the bytes themselves, so it must cover a tile's header and not run
      // past what is left.
      if (size < static_cast<int>(sizeof(dtMeshHeader)) || size > std::ssize(bytes)) return false;
      std::vector<unsigned char>& tile = tiles.emplace_back(bytes.begin(), bytes.begin() + size);
      bytes.remove_prefix(tile.size());
      dtTileRef added = 0;
      // Without DT_TILE_FREE_DATA the mesh only points into the tile's bytes. They stay put when
      // `tiles` grows, since moving a vector keeps its buffer.
      if (dtStatusFailed(mesh->addTile(tile.data(), size, 0, 0, &added))) return false;
      const dtMeshHeader& header = *mesh->getTileByRef(added)->header;
      for (const float* corner : {header.bmin, header.bmax})
        bounds.Include(Vec3(corner[0], corner[1], corner[2]));
    }
    return !tiles.empty();
  }

  std::optional<Spot> Locate(Vec3 position, float maxDistance) const {
    const float toBounds = Distance(position, bounds.ClosestPoint(position));
    // Written this way round, the test also turns away a position that is not a number.
    if (!(toBounds <= maxDistance)) return std::nullopt;
    // No point of the mesh can be farther away than this, which ends the search even when
    // maxDistance is infinite.
    const float covering = toBounds + Length(bounds.Size());
    for (float extra = kFirstSearchRadius;; extra *= kSearchGrowth) {
      // From 10 m outside the bounds with a limit of 100 m, the radii run 11, 14, 26, 74, 100,
      // unless `covering` ends them sooner.
      const float radius = std::min(toBounds + extra, maxDistance);
      const Bounds box{bounds.ClosestPoint(position - radius), bounds.ClosestPoint(position + radius)};
      const Vec3 center = box.Center();
      const Vec3 half = box.Size() * 0.5f;
      NearestSpot search(*query, position);
      query->queryPolygons(&center.x, &half.x, &filter, &search);
      // The corners of the box lie beyond the radius. A hit out there may not be the nearest,
      // since a closer one could be just outside a face, so the search widens first.
      if (search.best.distance <= radius) return search.best;
      if (radius >= std::min(maxDistance, covering)) return std::nullopt;
    }
  }

  bool SeesStraight(const Spot& from, const Spot& to) {
    float blockedAt = 0.f;
    int count = 0;
    query->raycast(from.polygon, &from.position.x, &to.position.x, &filter, &blockedAt, nullptr,
                   corridor.data(), &count, kMostPolygons);
    // A ray that gets through reports a huge number, and a failed one leaves the 0. The ray
    // ignores height, so the last polygon is compared too: it may have ended on a floor above or
    // below the target.
    return blockedAt >= 1.f && count > 0 && corridor[count - 1] == to.polygon;
  }

  // Declared before the mesh, so that the bytes outlive the mesh that points into them.
  std::vector<std::vector<unsigned char>> tiles;
  NavOwner<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
  NavOwner<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
  dtQueryFilter filter;
  Bounds bounds;
  std::array<dtPolyRef, kMostPolygons> corridor{};
  std::array<Vec3, kMostCorners> corners;
};

NavMesh::NavMesh() : data_(std::make_unique<Data>()) {}

NavMesh::~NavMesh() = default;

Result<std::shared_ptr<NavMesh>> NavMesh::Load(std::string_view bytes) {
  const Error damaged{"The navigation mesh is damaged"};
  NavFileHeader header;
  if (bytes.size() < sizeof header) return damaged;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != kNavFileMagic || header.checksum != NavChecksum(bytes)) return damaged;

  auto loaded = std::make_shared<NavMesh>();
  Data& data = *loaded->data_;
  if (dtStatusFailed(data.mesh->init(&header.params)) || !data.AddTiles(bytes.substr(sizeof header)) ||
      dtStatusFailed(data.query->init(data.mesh.get(), kNavSearchNodes))) {
    return damaged;
  }
  return loaded;
}

std::optional<Vec3> NavMesh::Nearest(Vec3 position, float maxDistance) const {
  const auto spot = data_->Locate(position, maxDistance);
  return spot ? std::optional(spot->position) : std::nullopt;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, float reach, NavPath& path) const {
  // Set first, so that each early return leaves an invalid, empty path and not the last one.
  path.status = NavPathStatus::Invalid;
  path.corners.clear();
  const auto start = data_->Locate(from, reach);
  auto end = data_->Locate(to, reach);
  if (!start || !end) return false;

  // Riders mostly aim at a point in plain sight, and the search would bend that line round the corners of
  // tiles.
  if (data_->SeesStraight(*start, *end)) {
    path.status = NavPathStatus::Complete;
    path.corners.assign({start->position, end->position});
    return true;
  }

  const dtNavMeshQuery& query = *data_->query;
  int count = 0;
  query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &data_->filter,
                 data_->corridor.data(), &count, kMostPolygons);
  if (count == 0) return false;
  const dtPolyRef last = data_->corridor[count - 1];
  // The corridor stopped short, because the target cannot be reached or a limit was hit. The path
  // then ends at the point of its last polygon that is nearest to the target.
  if (last != end->polygon) query.closestPointOnPoly(last, &to.x, &end->position.x, nullptr);

  int cornerCount = 0;
  const dtStatus status =
      query.findStraightPath(&start->position.x, &end->position.x, data_->corridor.data(), count,
                             &data_->corners.front().x, nullptr, nullptr, &cornerCount, kMostCorners);
  if (cornerCount == 0) return false;
  // More than 256 corners also make a path partial, even if its corridor reached the target.
  const bool whole = last == end->polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
  path.status = whole ? NavPathStatus::Complete : NavPathStatus::Partial;
  path.corners.assign(data_->corners.begin(), data_->corners.begin() + cornerCount);
  return true;
}

}  // namespace ks::inline engine
