#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {

enum class LineAlignment {
  View,  ///< Turned to face the camera.
  Flat,  ///< Level, as if painted on the road.
};

/// An unlit ribbon through a list of points.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;
  float width = 0.2f;
  Gradient colorGradient;  ///< Over the line's length, read at each point.
  LineAlignment alignment = LineAlignment::View;
  TexturePtr texture;       ///< u runs along the line and v across; make it repeat.
  float textureLength = 1;  ///< Metres for one repeat.
  float scrollSpeed = 0;    ///< Metres a second that the texture travels towards the end.
  bool additive = false;

  LineRenderer() { castShadows = false; }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 private:
  Vec3 PointInWorld(size_t index) const;
};

}  // namespace ks::inline engine
