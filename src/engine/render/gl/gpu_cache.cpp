#include "engine/render/gl/gpu_cache.h"

namespace ks::inline engine {
namespace gl {
namespace {

void UploadPixels(const Texture& texture) {
  const TextureOptions& options = texture.Options();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().pixels.data());
  if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace

bool GpuCache::Claim(Copy& copy, const GpuAsset& asset) {
  if (std::exchange(copy.revision, asset.Revision()) == asset.Revision()) return false;
  copy.asset = asset.Token();
  return true;
}

void GpuCache::Bind(const Mesh& mesh) {
  MeshCopy& copy = meshes_[mesh.Id()];
  glBindVertexArray(copy.layout);
  const GLenum usage = copy.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  if (!Claim(copy, mesh)) return;

  Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.Data().vertices, usage);
  Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Data().indices, usage);
  Attribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
  Attribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  Attribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  Attribute<Vertex>(3, 2, GL_FLOAT, offsetof(Vertex, uv));
  Attribute<Vertex>(4, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, bones), false);
  Attribute<Vertex>(5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, gloss));
  mesh.Uploaded();
}

void GpuCache::Bind(const Texture* texture, int unit) {
  if (!texture) texture = clear_.get();
  TextureCopy& copy = textures_[texture->Id()];
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (!Claim(copy, *texture)) return;
  if (texture->IsTarget()) {
    Allocate(copy.name, {texture->Width(), texture->Height()});
  } else {
    UploadPixels(*texture);
    texture->Uploaded();
  }
}

const RenderTarget& GpuCache::TargetOf(const Texture& texture, int samples) {
  Bind(&texture, 0);
  Bind(nullptr, 0);
  TextureCopy& copy = textures_[texture.Id()];
  if (!copy.target || copy.target->Samples() != samples)
    copy.target.emplace(copy.name, Vec2i(texture.Width(), texture.Height()), samples);
  return *copy.target;
}

void GpuCache::DropOrphans() {
  const auto isOrphan = [](const auto& entry) { return entry.second.asset.expired(); };
  std::erase_if(meshes_, isOrphan);
  std::erase_if(textures_, isOrphan);
}

}  // namespace gl
}  // namespace ks::inline engine
