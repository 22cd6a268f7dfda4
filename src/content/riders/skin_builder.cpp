/*
 * Turns functions of (across, down) into grids of skinned triangles on the standing skeleton,
 * gathered in one mesh. AddSleeve and AddLump only shape such a function; AddSurface samples it,
 * finds normals, binds vertices to bones and mirrors paired parts. Finish then bends the knees and
 * elbows to the pose that AddBones gives the bones. It moves the mesh out, so it comes last.
 */
#include "content/riders/skin_builder.h"

#include "content/riders/skeleton.h"

namespace ks::content {
namespace {

using enum HumanBone;

uint8_t ToByte(float share) { return static_cast<uint8_t>(RoundToInt(Clamp01(share) * 255.f)); }

/// Pushes a unit vector out to a rounded box.
Vec3 Squared(Vec3 direction, float squareness) {
  // A squareness of 2 leaves the unit sphere as it is. With 4, the diagonal (0.707, 0, 0.707)
  // moves out to (0.841, 0, 0.841), while points on the axes stay put.
  const auto term = [squareness](float value) { return std::pow(std::abs(value), squareness); };
  return direction / std::pow(term(direction.x) + term(direction.y) + term(direction.z), 1.f / squareness);
}

/// `across` 0.5 is the back.
Vec3 Around(float across) { return {-SinDeg(across * 360.f), 0.f, CosDeg(across * 360.f)}; }

/// On the smooth curve through the rings, each of which takes an equal share of `down`.
BodyRing RingAt(std::span<const BodyRing> rings, float down) {
  const int last = static_cast<int>(rings.size()) - 1;
  const float place = down * static_cast<float>(last);
  // Capped so that the end belongs to the last span: with five rings, `down` 1 gives place 4,
  // first 3 and t 1, which lands exactly on the last ring.
  const int first = std::min(FloorToInt(place), last - 1);
  const float t = place - static_cast<float>(first);
  const auto at = [&](int offset) {
    const BodyRing& ring = rings[Clamp(first + offset, 0, last)];
    return Vec4(ring.y, ring.halfWidth, ring.halfDepth, ring.z);
  };
  const Vec4 a = at(-1), b = at(0), c = at(1), d = at(2);
  // A Catmull-Rom curve: it passes through b at t 0 and c at t 1. At either end the clamp in `at`
  // repeats the end ring as its own neighbour.
  const Vec4 mixed =
      b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

/// Measured a little inside the edges, where a surface may close to a point.
Vec3 NormalAt(const SkinBuilder::Surface& surface, Vec2 at) {
  constexpr float kStep = 0.01f;
  // The inset down is twice the step, so samples stay 0.01 away from a pole, where a step across
  // would have no length to normalize.
  const Vec2 inside{Clamp(at.x, kStep, 1.f - kStep), Clamp(at.y, 2.f * kStep, 1.f - 2.f * kStep)};
  const auto slope = [&](Vec2 step) {
    return glm::normalize(surface(inside + step).position - surface(inside - step).position);
  };
  // Across before down makes the normal point outward: at the front these run along -x and -y,
  // whose cross product is +z.
  return Normalized(Cross(slope({kStep, 0.f}), slope({0.f, kStep})));
}

// Walks down the handovers to the last one whose top is above the vertex. The share of the lower
// bone is 0 at that top, a half midway and 1 at the bottom. The list must run from the top down,
// as the loop stops at the first handover not yet reached. A vertex holds two bones, so a handover
// should end before the next begins.
void Bind(Vertex& vertex, const SkinStyle& style) {
  HumanBone upper = style.bone;
  HumanBone lower = style.bone;
  float share = 0.f;
  for (const Handover& handover : style.handovers) {
    if (vertex.position.y >= handover.top) break;
    upper = std::exchange(lower, handover.next);
    share = SmoothStep(0.f, 1.f, InverseLerp(handover.top, handover.bottom, vertex.position.y));
  }
  vertex.bones = {static_cast<uint8_t>(upper), static_cast<uint8_t>(lower)};
  vertex.secondBoneWeight = ToByte(share);
}

/// Turns each vertex about the joint by its share of the bend, which keeps the limb's thickness.
void BendJoint(MeshData& mesh, HumanBone lowerBone, Vec3 joint, float degrees) {
  const auto follows = [lowerBone](uint8_t index) {
    const auto bone = static_cast<HumanBone>(index);
    return bone == lowerBone || skeleton::ParentOf(bone) == lowerBone ? 1.f : 0.f;
  };
  for (Vertex& vertex : mesh.vertices) {
    // The lower bone and its direct child follow fully. A vertex at weight 128 between upper and
    // lower leg gets a share of 0.502, so a bend of 65 degrees turns it by about 32.6.
    const float share =
        Lerp(follows(vertex.bones[0]), follows(vertex.bones[1]), vertex.secondBoneWeight / 255.f);
    const Rotation turn = AngleAxis(degrees * share, kRight);
    vertex.position = joint + turn * (vertex.position - joint);
    vertex.normal = turn * vertex.normal;
  }
}

}  // namespace

void SkinBuilder::AddSurface(const SkinStyle& style, Vec2i cells, const Surface& surface) {
  // Rounds up, so 5 cells become 3 and a single cell stays 1 instead of vanishing.
  if (detail_ == Detail::Far) cells = (cells + 1) / 2;
  MeshData part;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 at = Vec2(column, row) / Vec2(cells);
      const Sample sample = surface(at);
      Vertex vertex{sample.position, NormalAt(surface, at), style.patch.Uv(sample.share)};
      vertex.gloss = ToByte(style.gloss);
      Bind(vertex, style);
      part.vertices.push_back(vertex);
      if (row == 0 || column == 0) continue;
      const auto here = static_cast<uint32_t>(part.vertices.size() - 1);
      const uint32_t above = here - static_cast<uint32_t>(cells.x + 1);
      // Each vertex closes the cell above and to its left with two triangles. A row has one vertex
      // more than its cells, so with 8 cells `above` is 9 back.
      part.indices.insert(part.indices.end(), {above - 1, above, here, above - 1, here, here - 1});
    }
  }
  mesh_.Append(part);
  if (!style.paired) return;

  // The bones must be swapped for their left twins too, or the mirrored part would follow the
  // right limb.
  for (Vertex& vertex : part.vertices) {
    for (uint8_t& bone : vertex.bones) {
      bone = static_cast<uint8_t>(skeleton::OnSide(static_cast<HumanBone>(bone), -1.f));
    }
  }
  mesh_.Append(part, {.scale = {-1.f, 1.f, 1.f}});
}

void SkinBuilder::AddSleeve(const SkinStyle& style, float x, std::span<const BodyRing> rings, Vec2i cells,
                            float squareness) {
  // A quarter turn brings `across` 0.5 from the back round to +x, the outer side of a right limb.
  const float turn = x > 0.f ? 0.25f : 0.f;
  AddSurface(style, cells, [&](Vec2 at) {
    const BodyRing ring = RingAt(rings, at.y);
    const Vec3 rim = Squared(Around(at.x + turn), squareness) * Vec3(ring.halfWidth, 0.f, ring.halfDepth);
    return Sample{Vec3(x, ring.y, ring.z) + rim,
                  {at.x, InverseLerp(rings.front().y, rings.back().y, ring.y)}};
  });
}

void SkinBuilder::AddLump(const Lump& lump) {
  constexpr float kLargeLump = 0.14f;
  // A small lump gets 8 by 4 cells, or 8 by 6 if its vertical radius is over 0.04.
  const Vec2i cells =
      Length(lump.radii) > kLargeLump ? Vec2i(16, 8) : Vec2i(8, 4 + (lump.radii.y > 0.04f ? 2 : 0));
  const Pose pose{lump.center, Euler(lump.euler), lump.radii};
  AddSurface({lump.patch, lump.gloss, lump.bone, {}, lump.paired}, cells, [&](Vec2 at) {
    const Vec3 point =
        Squared(Around(at.x) * SinDeg(at.y * 180.f) + kUp * CosDeg(at.y * 180.f), lump.squareness);
    return Sample{pose.TransformPoint(point), {at.x, 0.5f - 0.5f * point.y}};
  });
}

MeshData SkinBuilder::Finish() {
  using namespace skeleton;
  for (const float side : kSides) {
    // The right joint serves both sides, since a turn about the x axis leaves x alone. The angles
    // must match those in the bone table.
    BendJoint(mesh_, OnSide(RightLowerLeg, side), kKnee, kBoundKnee);
    BendJoint(mesh_, OnSide(RightLowerArm, side), kElbow, kBoundElbow);
  }
  return std::move(mesh_);
}

}  // namespace ks::content
