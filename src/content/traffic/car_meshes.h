#pragma once

#include "content/traffic/car_shapes.h"
#include "engine/core/mesh_data.h"

namespace ks::content {

/// All of a car but its wheels. Only its paintwork takes the material's colour.
MeshData CarBodyMesh(const CarShape& shape);
/// The same from afar, in a third of the triangles, wheels included.
MeshData FarCarMesh(const CarShape& shape);
/// Of radius 1, about the x axis, alike on both sides.
MeshData CarWheelMesh();
/// A lit lens, of size 1.
MeshData CarLampMesh();

}  // namespace ks::content
