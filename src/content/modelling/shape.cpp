// Gathering, placing, multiplying and measuring shapes.
#include "content/modelling/shape.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ks::content {
namespace {

template <typename Pick>
Vec3 Extreme(const std::vector<Shape::Face>& faces, Pick pick) {
  // Starts from a real corner, since starting from zero would stretch the box of a distant shape
  // to the origin.
  Vec3 extreme = faces.empty() ? Vec3{} : faces[0].corners[0].position;
  for (const Shape::Face& face : faces) {
    for (const Shape::Vertex& vertex : face.corners) extreme = pick(extreme, vertex.position);
  }
  return extreme;
}

}  // namespace

Vec3 Shape::Face::Centre() const {
  return (corners[0].position + corners[1].position + corners[2].position) / 3.f;
}

Vec3 Shape::Face::AreaNormal() const {
  return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Shape& Shape::Add(const Shape& other) {
  // Inserting a vector's own range into itself is undefined, as growing it may move the elements
  // being read.
  if (&other == this) return Add(Copy());
  faces.insert(faces.end(), other.faces.begin(), other.faces.end());
  return *this;
}

Shape& Shape::AddFace(Vertex a, Vertex b, Vertex c) {
  constexpr float kLeastArea = 1e-9f;
  Face face{{a, b, c}};
  const Vec3 area = face.AreaNormal();
  // Tested before normalising, which would divide by zero for a sliver. `area` is twice the face's
  // area, so the limit applies to that.
  if (glm::length(area) < kLeastArea) return *this;
  for (Vertex& vertex : face.corners) vertex.normal = glm::normalize(area);
  faces.push_back(face);
  return *this;
}

Shape Shape::Only(int slot) const {
  Shape part;
  std::ranges::copy_if(faces, std::back_inserter(part.faces),
                       [slot](const Face& face) { return face.slot == slot; });
  return part;
}

Shape& Shape::Move(Vec3 offset) {
  return EachVertex([offset](Vertex& vertex) { vertex.position += offset; });
}

Shape& Shape::Rotate(Vec3 eulerAngles) { return Rotate(Euler(eulerAngles)); }

Shape& Shape::Rotate(Rotation rotation) { return Transform(glm::mat4_cast(rotation)); }

Shape& Shape::Scale(Vec3 factors) { return Transform(glm::scale(Mat4{1.f}, factors)); }

Shape& Shape::Transform(const Mat4& matrix) {
  // The cofactors turn normals rightly, and exist even for a scale of zero.
  const Vec3 x{matrix[0]};
  const Vec3 y{matrix[1]};
  const Vec3 z{matrix[2]};
  // For a scale of (2, 1, 1) these are (1, 2, 2) on the diagonal, which tilts a slanted normal
  // away from the stretched axis, as the surface itself does.
  const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
  EachVertex([&](Vertex& vertex) {
    vertex.position = Vec3{matrix * glm::vec4{vertex.position, 1.f}};
    vertex.normal = Direction(cofactors * vertex.normal);
  });
  // This is the determinant. A mirroring matrix reverses the winding, and its cofactors turn the
  // normals inwards too, so `InsideOut` puts both right at once.
  const bool mirrors = glm::dot(x, cofactors[0]) < 0.f;
  return mirrors ? InsideOut() : *this;
}

Shape& Shape::Stand(Vec3 position, Vec3 direction) {
  const Vec3 up = glm::normalize(direction);
  const Vec3 right = RightOf(up);
  // The third axis is right cross up, so the matrix only turns and never mirrors. `direction` may
  // have any length but zero.
  return Transform(Mat4{glm::mat3{right, up, glm::cross(right, up)}}).Move(position);
}

// `move` runs once for each corner, so it must give equal results for equal positions or joined
// faces come apart. Normals are left as they were.
Shape& Shape::Warp(const std::function<Vec3(Vec3)>& move) {
  return EachVertex([&](Vertex& vertex) { vertex.position = move(vertex.position); });
}

// The negative scale makes `Transform` restore the winding. Bones, slots and uv are copied
// unchanged to the other half.
Shape& Shape::Mirror() { return Add(Copy().Scale({-1.f, 1.f, 1.f})); }

Shape& Shape::Repeat(int count, Vec3 step) {
  Shape next = Copy();
  // `next` is a separate copy that moves on cumulatively, so only the original is multiplied: 3
  // with a step of 2 stand at 0, 2 and 4.
  for (int i = 1; i < count; ++i) Add(next.Move(step));
  return *this;
}

Shape& Shape::Radial(int count, Vec3 axis) {
  const Shape first = Copy();
  // Each copy is turned from the first one, so rounding does not build up; 4 copies stand at 0,
  // 90, 180 and 270 degrees.
  for (int i = 1; i < count; ++i) Add(first.Copy().Rotate(AngleAxis(360.f * Fraction(i, count), axis)));
  return *this;
}

Shape& Shape::InsideOut() {
  for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
  return EachVertex([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Shape& Shape::Bone(int bone) {
  return EachVertex([bone](Vertex& vertex) {
    vertex.bone = bone;
    vertex.secondWeight = 0.f;
  });
}

Shape& Shape::Slot(int slot) {
  for (Face& face : faces) face.slot = slot;
  return *this;
}

Vec3 Shape::Min() const {
  return Extreme(faces, [](Vec3 a, Vec3 b) { return glm::min(a, b); });
}

Vec3 Shape::Max() const {
  return Extreme(faces, [](Vec3 a, Vec3 b) { return glm::max(a, b); });
}

// Sums signed pyramids from the box's middle to each face. The division by 6 joins a pyramid's
// third to the half in `AreaNormal`. A unit cube's 12 triangles give 0.5 each, 6 in all, so 1.
float Shape::Volume() const {
  const Vec3 middle = (Min() + Max()) * 0.5f;
  float volume = 0.f;
  for (const Face& face : faces) volume += glm::dot(face.Centre() - middle, face.AreaNormal());
  return volume / 6.f;
}

}  // namespace ks::content
