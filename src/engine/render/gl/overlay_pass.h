#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace ks::inline engine {
namespace gl {

/// Collects the interface's flat shapes and draws them over the bound target.
class OverlayPass {
 public:
  explicit OverlayPass(Device& device);

  void Draw(Vec2i screenSize);

 private:
  Device& device_;
  DrawList list_;
  std::vector<uint32_t> allIndices_;
  VertexArray layout_;
  Buffer vertices_;
  Buffer indices_;
};

}  // namespace gl
}  // namespace ks::inline engine
