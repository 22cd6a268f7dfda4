// A shape's vertex colours and texture coordinates.
#include <algorithm>

#include "content/modelling/occlusion.h"
#include "content/modelling/shape.h"

namespace ks::content {

Shape& Shape::Paint(Rgba color) {
  return EachVertex([color](Vertex& vertex) { vertex.color = color; });
}

Shape& Shape::Paint(const std::function<Rgba(Vec3)>& colorAt) {
  return EachVertex([&](Vertex& vertex) { vertex.color = colorAt(vertex.position); });
}

Shape& Shape::PaintWhere(const FaceTest& test, Rgba color) {
  for (Face& face : faces) {
    if (!test(face.Centre(), Direction(face.AreaNormal()))) continue;
    // Faces do not share vertices, so the colour ends sharply at the edge of the chosen faces.
    for (Vertex& vertex : face.corners) vertex.color = color;
  }
  return *this;
}

Shape& Shape::PaintBeyond(Vec3 point, Vec3 normal, Rgba color) {
  // After the cut no face straddles the plane, so a face's centre speaks for all of it. Only the
  // sign of the dot counts, so `normal` need not be of unit length.
  return Cut(point, normal)
      .PaintWhere([&](Vec3 centre, Vec3) { return glm::dot(centre - point, normal) > 0.f; }, color);
}

Shape& Shape::Finish(content::Finish finish) {
  return EachVertex([finish](Vertex& vertex) { vertex.finish = finish; });
}

Shape& Shape::Shade(float brightness) {
  return EachVertex([brightness](Vertex& vertex) { vertex.color = vertex.color.Shaded(brightness); });
}

Shape& Shape::DarkenFeet(float height, float amount) {
  const float top = Min().y + height;
  // The cut puts vertices at `top`; without them the gradient would stretch up a tall wall to its
  // next vertex. With height 0.5 and amount 0.35, brightness is 0.65 at the lowest point, 0.825 at
  // 0.25 above it and 1 from `top` up. `height` must be above zero, as it divides.
  return Cut({0.f, top, 0.f}, {0.f, 1.f, 0.f}).EachVertex([&](Vertex& vertex) {
    vertex.color = vertex.color.Shaded(1.f - amount * std::max((top - vertex.position.y) / height, 0.f));
  });
}

Shape& Shape::DarkenCorners(float reach, float amount) {
  // Built from this shape alone, so parts that should darken each other must be added first. `At`
  // also reads the vertex normals, so smooth before this.
  const Occlusion occlusion(*this, reach);
  return EachVertex([&](Vertex& vertex) {
    vertex.color = vertex.color.Shaded(1.f - amount * occlusion.At(vertex.position, vertex.normal));
  });
}

Shape& Shape::ProjectUv(Vec3 origin, Vec3 u, Vec3 v) {
  return EachVertex([&](Vertex& vertex) {
    const Vec3 offset = vertex.position - origin;
    // Dividing by the squared length makes the far end of the axis 1: with `u` 4 long, a point 2
    // along it gives 8 / 16 = 0.5.
    vertex.uv = {glm::dot(offset, u) / glm::dot(u, u), glm::dot(offset, v) / glm::dot(v, v)};
  });
}

Shape& Shape::BoxUv(Vec2 tile) {
  for (Face& face : faces) {
    // The face's own normal picks the axis, not the vertex normals, so that all three corners are
    // projected alike. Ties go to y, then x.
    const Vec3 normal = face.AreaNormal();
    const Vec3 size = glm::abs(normal);
    for (Vertex& vertex : face.corners) {
      // On walls u runs to the right of whoever faces them, so lettering never reads backwards.
      const Vec3 p = vertex.position;
      if (size.y >= size.x && size.y >= size.z) {
        vertex.uv = Vec2{p.x, p.z} / tile;
      } else if (size.x >= size.z) {
        vertex.uv = Vec2{normal.x > 0.f ? p.z : -p.z, p.y} / tile;
      } else {
        vertex.uv = Vec2{normal.z > 0.f ? -p.x : p.x, p.y} / tile;
      }
    }
  }
  return *this;
}

Shape& Shape::FitUv(Vec2 min, Vec2 max) {
  // Coordinates outside 0..1 land outside the cell, so repeating ones from `BoxUv` do not fit.
  return EachVertex([&](Vertex& vertex) { vertex.uv = min + (max - min) * vertex.uv; });
}

}  // namespace ks::content
