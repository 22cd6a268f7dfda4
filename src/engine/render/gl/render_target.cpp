/*
 * Draws into a texture owned by the caller, through one framebuffer, or through two when
 * multisampling. With more than one sample the drawing goes into renderbuffers, and End copies it
 * down into the texture. Begin and End must bracket the drawing, and both leave the framebuffer
 * binding changed.
 */
#include "engine/render/gl/render_target.h"

namespace ks::inline engine {
namespace gl {
namespace {

void Attach(GLenum attachment, GLuint buffer, GLenum format, Vec2i size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // A count of 1 becomes 0, plain storage, so that the depth buffer matches the single-sampled
  // texture beside it.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(GLuint texture, Vec2i size, int samples) : size_(size), samples_(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (samples > 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    Attach(GL_COLOR_ATTACHMENT0, colorSamples_, GL_RGBA8, size, samples);
  }
  // Attaches to whichever framebuffer was bound last above, so it must stay after the branch.
  Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, samples);
}

void RenderTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? multisampled_ : resolved_);
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::End() const {
  if (samples_ > 1) {
    // Moves only the draw binding: the blit reads from the framebuffer that Begin bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
}

void Allocate(GLuint texture, Vec2i size, GLenum format) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable, so another size needs a new texture name.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

}  // namespace gl
}  // namespace ks::inline engine
