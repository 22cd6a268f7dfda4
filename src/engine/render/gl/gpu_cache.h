#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/packed_vertex.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace ks::inline engine {
namespace gl {

/// How the indices of a mesh lie in its buffer on the graphics card.
struct IndexFormat {
  GLenum type = GL_UNSIGNED_INT;
  uint32_t bytes = 4;

  /// Where index `first` starts, as the drawing calls take it.
  const void* OffsetOf(uint32_t first) const { return Offset(size_t{first} * bytes); }
};

/// The graphics card's copies of meshes and textures.
class GpuCache {
 public:
  /// Each uploads the asset if it is new or has changed. A mesh's indices take 16 bits where they can.
  IndexFormat Bind(const Mesh& mesh);
  /// None binds a clear pixel.
  void Bind(const Texture* texture, int unit);
  const RenderTarget& TargetOf(const Texture& texture, int samples);

  /// Frees the copies of assets that no longer exist.
  void DropOrphans();

 private:
  struct Copy {
    std::weak_ptr<const void> asset;
    uint32_t revision = 0;
  };
  struct MeshCopy : Copy {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    IndexFormat format;
  };
  struct TextureCopy : Copy {
    TextureName name;
    std::optional<RenderTarget> target;
  };

  /// Notes that `copy` is being brought up to date. False if it already was.
  static bool Claim(Copy& copy, const GpuAsset& asset);
  void UploadGeometry(MeshCopy& copy, const MeshData& data, GLenum usage);

  /// What is packed for the graphics card passes through these a piece at a time, so that an upload, even one
  /// every frame, allocates nothing and holds little beside the mesh.
  static constexpr size_t kStagedVertices = 4096;
  std::vector<PackedVertex> stagedVertices_ = std::vector<PackedVertex>(kStagedVertices);
  std::vector<uint16_t> stagedIndices_ = std::vector<uint16_t>(3 * kStagedVertices);

  std::unordered_map<uint32_t, MeshCopy> meshes_;
  std::unordered_map<uint32_t, TextureCopy> textures_;
  TexturePtr clear_ = Texture::Create(Bitmap::Filled(1, 1, kClear), {.mipmaps = false});
};

}  // namespace gl
}  // namespace ks::inline engine
