#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gl/render_target.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace ks::inline engine {
namespace gl {

/// The graphics card's copies of meshes and textures.
class GpuCache {
 public:
  /// Each uploads the asset if it is new or has changed.
  void Bind(const Mesh& mesh);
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
  };
  struct TextureCopy : Copy {
    TextureName name;
    std::optional<RenderTarget> target;
  };

  /// Notes that `copy` is being brought up to date. False if it already was.
  static bool Claim(Copy& copy, const GpuAsset& asset);

  std::unordered_map<uint32_t, MeshCopy> meshes_;
  std::unordered_map<uint32_t, TextureCopy> textures_;
  TexturePtr clear_ = Texture::Create(Bitmap::Filled(1, 1, kClear), {.mipmaps = false});
};

}  // namespace gl
}  // namespace ks::inline engine
