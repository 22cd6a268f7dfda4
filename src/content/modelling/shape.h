#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/modelling/finish.h"
#include "content/modelling/measures.h"
#include "engine/render/mesh.h"

namespace ks::content {

/// A model being made: loose triangles that are moved, painted and merged, then built into a mesh.
/// Start from `shapes::` and chain:
///
///     Shape lamp = shapes::Rod({0, 0, 0}, {0, 6, 0}, 0.08f).Paint(palette::kSteel);
///     lamp += shapes::Box({0.3f, 0.1f, 0.8f}, 0.03f).Move({0, 6, 0.3f}).Paint(palette::kWhite);
///     MeshData mesh = lamp.DarkenFeet(0.5f).Build();
///
/// Every step changes the shape in place and returns it, so keep a chain's result by value, never by
/// reference. Metres and degrees. A face's front is where cross(b - a, c - a) points.
class Shape {
 public:
  struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    Rgba color{1.f, 1.f, 1.f, 1.f};
    content::Finish finish{};
    int bone = 0;
    int secondBone = 0;
    float secondWeight = 0.f;
  };
  struct Face {
    std::array<Vertex, 3> corners;
    int slot = 0;  ///< Which of a model's materials draws it.

    Vec3 Centre() const;
    /// Along the face's normal, twice its area long.
    Vec3 AreaNormal() const;
  };
  /// Chooses faces by their centre and unit normal.
  using FaceTest = std::function<bool(Vec3 centre, Vec3 normal)>;

  std::vector<Face> faces;

  // Gathering.
  Shape& Add(const Shape& other);
  Shape& operator+=(const Shape& other) { return Add(other); }
  /// Adds a flat-shaded face, unless it has no area.
  Shape& AddFace(Vertex a, Vertex b, Vertex c);
  Shape Copy() const { return *this; }
  /// The faces of one material slot.
  Shape Only(int slot) const;

  // Placing. Rotations and scales are about the origin.
  Shape& Move(Vec3 offset);
  Shape& Rotate(Vec3 eulerAngles);
  Shape& Rotate(Rotation rotation);
  Shape& Scale(Vec3 factors);
  Shape& Scale(float factor) { return Scale(Vec3{factor}); }
  Shape& Transform(const Mat4& matrix);
  Shape& Transform(const Pose& pose) { return Transform(pose.ToMatrix()); }
  /// Turns the shape's y axis to `direction` and moves its origin to `position`.
  Shape& Stand(Vec3 position, Vec3 direction);
  /// Moves every point freely (taper, bend, dent). Follow it with `Smooth` or `Flat`.
  Shape& Warp(const std::function<Vec3(Vec3)>& move);

  // Multiplying.
  /// Adds the mirror image across x = 0.
  Shape& Mirror();
  /// Makes `count` in all, each one `step` further on.
  Shape& Repeat(int count, Vec3 step);
  /// Makes `count` in all, evenly around `axis`.
  Shape& Radial(int count, Vec3 axis = {0.f, 1.f, 0.f});

  // Cutting.
  /// Splits the faces that cross a plane, so that a colour can end exactly on it.
  Shape& Cut(Vec3 point, Vec3 normal);
  /// Cuts, and drops what lies on the side `normal` points to. Leaves the hole open.
  Shape& Clip(Vec3 point, Vec3 normal);
  Shape& Remove(const FaceTest& test);
  Shape& InsideOut();

  // Shading.
  /// Blends the normals of faces that meet at less than `angle`; sharper edges stay creases.
  Shape& Smooth(float angle = 40.f);
  Shape& Flat();

  // Vertex colours. Paint first, darken last.
  Shape& Paint(Rgba color);
  Shape& Paint(const std::function<Rgba(Vec3 position)>& colorAt);
  Shape& PaintWhere(const FaceTest& test, Rgba color);
  /// Cuts, and paints what lies on the side `normal` points to.
  Shape& PaintBeyond(Vec3 point, Vec3 normal, Rgba color);
  /// Matt unless set. It shows in `materials::Shiny`, or any material with gloss, metallic or glow.
  Shape& Finish(content::Finish finish);
  Shape& Paint(Rgba color, content::Finish finish) { return Paint(color).Finish(finish); }
  /// Multiplies the colours by a brightness.
  Shape& Shade(float brightness);
  /// Darkens towards the lowest point, from `height` above it, by up to `amount`.
  Shape& DarkenFeet(float height, float amount = 0.35f);
  /// Darkens the vertices that have other faces within `reach` in front of them: inner corners, gaps
  /// and undersides. It shows only where there are vertices, and takes about a millisecond per 1,000 faces.
  Shape& DarkenCorners(float reach, float amount = 0.5f);

  // Texture coordinates. Lathes, lofts and sweeps come with u around and v along, both 0..1.
  /// Projects flatly: uv is (0, 0) at `origin`, (1, 0) at `origin + u` and (0, 1) at `origin + v`.
  Shape& ProjectUv(Vec3 origin, Vec3 u, Vec3 v);
  /// Projects each face along its main axis, repeating every `tile` metres; v runs up on walls.
  Shape& BoxUv(Vec2 tile);
  /// Squeezes 0..1 into a cell of an atlas. With `min` equal to `max` it pins the shape to one texel.
  Shape& FitUv(Vec2 min, Vec2 max);

  // Bones and materials.
  Shape& Bone(int bone);
  Shape& Slot(int slot);

  // Reading.
  int TriangleCount() const { return static_cast<int>(faces.size()); }
  /// The corners of the box around the shape; zero when it is empty.
  Vec3 Min() const;
  Vec3 Max() const;
  /// Negative when a closed shape is inside out.
  float Volume() const;
  /// Welds equal vertices into an indexed mesh of all slots.
  MeshData Build() const;
  /// The same for drawing, with one sub-mesh for each slot up to the highest in use.
  MeshPtr BuildMesh() const;

  template <typename Visit>
  Shape& EachVertex(Visit visit) {
    for (Face& face : faces) {
      for (Vertex& vertex : face.corners) visit(vertex);
    }
    return *this;
  }
};

inline Shape operator+(Shape a, const Shape& b) {
  a += b;
  return a;
}

}  // namespace ks::content
