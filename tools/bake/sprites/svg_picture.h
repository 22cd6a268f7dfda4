#pragma once

#include <optional>
#include <string>

#include "engine/core/image.h"
#include "engine/core/vector.h"

namespace ks::bake {

/// A rasterised SVG file. Its root element may carry, in its own units:
///   data-slice="N" or "X Y"  the border that keeps its size when stretched
///   data-outset="N"          the margin that lies outside the widget's rectangle
///   data-density="N"         pixels a unit, 1 unless given
struct SvgPicture {
  std::string name;
  Bitmap bitmap;
  Vec2 size;
  Vec2 slice;
  float outset = 0.f;
};

/// At the file's own size unless one is given. Throws a runtime_error that names the file.
SvgPicture ReadSvg(const std::string& path, std::string name, std::optional<Vec2> size = {});

}  // namespace ks::bake
