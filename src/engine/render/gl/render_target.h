#pragma once

#include "engine/core/vector.h"
#include "engine/render/gl/gl_object.h"

namespace ks::inline engine {
namespace gl {

/// Somewhere to draw other than the screen, with a depth buffer. The picture ends up in `texture`.
class RenderTarget {
 public:
  /// `texture` must be of `size` and outlive this. More than one sample smooths the edges.
  RenderTarget(GLuint texture, Vec2i size, int samples);

  Vec2i Size() const { return size_; }
  int Samples() const { return samples_; }
  void Begin() const;
  /// Leaves the finished picture bound for reading.
  void End() const;

 private:
  Vec2i size_;
  int samples_;
  Framebuffer resolved_;
  Framebuffer multisampled_;
  Renderbuffer depth_;
  Renderbuffer colorSamples_;
};

/// Binds `texture` and gives it an undefined picture of that size, sampled smoothly and not repeated.
void Allocate(GLuint texture, Vec2i size, GLenum format = GL_RGBA8);

}  // namespace gl
}  // namespace ks::inline engine
