#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/frame_uniforms.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/programs.h"

namespace ks::inline engine {
namespace gl {

/// What every pass draws with.
class Device {
 public:
  void SetFrame(const FrameUniforms& frame) {
    Upload(GL_UNIFORM_BUFFER, frame_, std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_);
  }
  /// With the program in use, over the whole target.
  void DrawFullScreen() {
    glBindVertexArray(noVertices_);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(3);
  }
  /// A software renderer shades only what it has been handed, on threads of its own. Handing the frame over
  /// in pieces lets them shade one piece while this thread prepares the next, where a graphics card would
  /// only lose by it.
  void HandOver() {
    if (software) glFlush();
  }
  void Count(size_t corners) {
    ++stats.draws;
    stats.triangles += static_cast<int>(corners / 3);
  }

  bool software = false;
  Programs programs;
  GpuCache cache;
  FrameStats stats;

 private:
  Buffer frame_;
  VertexArray noVertices_;
};

}  // namespace gl
}  // namespace ks::inline engine
