#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <utility>

namespace ks::inline engine {
namespace gl {

/// Owns one named object of the graphics library.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &name_); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Name() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds `buffer` and replaces what it holds.
template <class List>
void Upload(GLenum target, GLuint buffer, const List& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// The library takes offsets into a buffer as pointers.
inline const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as the library wants.
}

/// Points an attribute of the bound vertex array into the bound buffer of `Element`s.
template <class Element>
void Attribute(GLuint location, int count, GLenum type, size_t offset, bool normalized = true) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalized && type != GL_FLOAT, sizeof(Element),
                        Offset(offset));
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace gl
}  // namespace ks::inline engine
