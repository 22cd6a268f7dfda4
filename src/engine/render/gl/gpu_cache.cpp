#include "engine/render/gl/gpu_cache.h"

#include <algorithm>

namespace ks::inline engine {
namespace gl {
namespace {

/// Each pixel of the next smaller level is the mean of the (up to) four beneath it, as the graphics card's
/// own mipmaps are. A software renderer would first compile a blitting shader for each texture's shape, which
/// costs far more than the averaging.
Bitmap HalfSize(const Bitmap& image) {
  Bitmap half{.width = std::max(image.width / 2, 1), .height = std::max(image.height / 2, 1), .pixels = {}};
  half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
  for (int y = 0; y < half.height; ++y) {
    const int top = std::min(2 * y, image.height - 1), bottom = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, image.width - 1), right = std::min(2 * x + 1, image.width - 1);
      const Rgba8 corners[] = {image.At(left, top), image.At(right, top), image.At(left, bottom),
                               image.At(right, bottom)};
      const auto mean = [&](uint8_t Rgba8::* channel) {
        int sum = 2;  // Rounds to the nearest.
        for (const Rgba8& corner : corners) sum += corner.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
    }
  }
  return half;
}

void UploadLevel(int level, const Bitmap& image) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
}

void UploadPixels(const Texture& texture) {
  const TextureOptions& options = texture.Options();
  const Bitmap& image = texture.Pixels();
  UploadLevel(0, image);
  if (options.mipmaps && (image.width > 1 || image.height > 1)) {
    Bitmap level = HalfSize(image);
    for (int index = 1;; ++index) {
      UploadLevel(index, level);
      if (level.width == 1 && level.height == 1) break;
      level = HalfSize(level);
    }
  }
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

/// The most vertices that 16-bit indices reach.
constexpr size_t kShortIndexReach = 65536;

/// Fills the bound buffer with `items` converted, through `staging` a piece at a time.
template <class Item, class Staged, class Convert>
void UploadConverted(GLenum target, std::span<const Item> items, std::span<Staged> staging, GLenum usage,
                     Convert convert) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Staged)), nullptr, usage);
  for (size_t first = 0; first < items.size(); first += staging.size()) {
    const std::span piece = items.subspan(first, std::min(staging.size(), items.size() - first));
    std::ranges::transform(piece, staging.begin(), convert);
    glBufferSubData(target, static_cast<GLintptr>(first * sizeof(Staged)),
                    static_cast<GLsizeiptr>(piece.size() * sizeof(Staged)), staging.data());
  }
}

}  // namespace

bool GpuCache::Claim(Copy& copy, const GpuAsset& asset) {
  if (std::exchange(copy.revision, asset.Revision()) == asset.Revision()) return false;
  copy.asset = asset.Token();
  return true;
}

IndexFormat GpuCache::Bind(const Mesh& mesh) {
  MeshCopy& copy = meshes_[mesh.Id()];
  glBindVertexArray(copy.layout);
  const GLenum usage = copy.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  if (!Claim(copy, mesh)) return copy.format;

  UploadGeometry(copy, mesh.Data(), usage);
  using Packed = PackedVertex;
  Attribute<Packed>(0, 3, GL_FLOAT, offsetof(Packed, position));
  Attribute<Packed>(1, 4, GL_INT_2_10_10_10_REV, offsetof(Packed, normal));
  Attribute<Packed>(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
  Attribute<Packed>(3, 2, GL_FLOAT, offsetof(Packed, uv));
  Attribute<Packed>(4, 3, GL_UNSIGNED_BYTE, offsetof(Packed, bones), false);
  Attribute<Packed>(5, 4, GL_UNSIGNED_BYTE, offsetof(Packed, gloss));
  mesh.Uploaded();
  return copy.format;
}

void GpuCache::UploadGeometry(MeshCopy& copy, const MeshData& data, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  UploadConverted(GL_ARRAY_BUFFER, std::span(data.vertices), std::span(stagedVertices_), usage, Pack);
  if (data.vertices.size() > kShortIndexReach) {
    copy.format = {.type = GL_UNSIGNED_INT, .bytes = sizeof(uint32_t)};
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, data.indices, usage);
    return;
  }
  copy.format = {.type = GL_UNSIGNED_SHORT, .bytes = sizeof(uint16_t)};
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  UploadConverted(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices), std::span(stagedIndices_), usage,
                  [](uint32_t index) { return static_cast<uint16_t>(index); });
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
