#include "engine/render/gl/gpu_cache.h"

#include <algorithm>

namespace ks::inline engine {
namespace gl {
namespace {

uint8_t Mean(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return static_cast<uint8_t>((a + b + c + d + 2) / 4);  // Rounds to the nearest.
}

Rgba8 Mean(Rgba8 a, Rgba8 b, Rgba8 c, Rgba8 d) {
  return {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
          Mean(a.a, b.a, c.a, d.a)};
}

/// Each pixel of the next smaller level is the mean of the (up to) four beneath it, as the graphics card's
/// own mipmaps are. A software renderer would first compile a blitting shader for each texture's shape, which
/// costs far more than the averaging.
template <class Image>
Image HalfSize(const Image& image) {
  Image half{.width = std::max(image.width / 2, 1), .height = std::max(image.height / 2, 1), .pixels = {}};
  half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
  for (int y = 0; y < half.height; ++y) {
    const int top = std::min(2 * y, image.height - 1), bottom = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, image.width - 1), right = std::min(2 * x + 1, image.width - 1);
      half.At(x, y) =
          Mean(image.At(left, top), image.At(right, top), image.At(left, bottom), image.At(right, bottom));
    }
  }
  return half;
}

/// How the graphics card stores the pixels, and how they are handed to it.
struct Format {
  GLint stored;
  GLenum given;
};
constexpr Format FormatOf(const Bitmap& /*image*/) { return {GL_RGBA8, GL_RGBA}; }
constexpr Format FormatOf(const GreyBitmap& /*image*/) { return {GL_R8, GL_RED}; }

template <class Image>
void UploadLevel(int level, const Image& image) {
  const Format format = FormatOf(image);
  glTexImage2D(GL_TEXTURE_2D, level, format.stored, image.width, image.height, 0, format.given,
               GL_UNSIGNED_BYTE, image.pixels.data());
}

template <class Image>
void UploadWhole(const Image& image, bool mipmaps) {
  UploadLevel(0, image);
  if (mipmaps && (image.width > 1 || image.height > 1)) {
    Image level = HalfSize(image);
    for (int index = 1;; ++index) {
      UploadLevel(index, level);
      if (level.width == 1 && level.height == 1) break;
      level = HalfSize(level);
    }
  }
}

/// Into the copy the graphics card has of the rest.
void UploadRows(const GreyBitmap& alpha, Texture::Rows rows) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, alpha.width, rows.count, FormatOf(alpha).given,
                  GL_UNSIGNED_BYTE,
                  alpha.pixels.data() + static_cast<size_t>(rows.top) * static_cast<size_t>(alpha.width));
}

/// `hasCopy`: the graphics card holds the texture as it was at its last upload.
void UploadPixels(const Texture& texture, bool hasCopy) {
  const TextureOptions& options = texture.Options();
  // The rows of a mask are as long as it is wide, with no padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Only a mask is changed a few rows at a time, as a glyph page is; the card has the rest already.
  const Texture::Rows changed = texture.ChangedRows();
  if (hasCopy && texture.IsMask() && !options.mipmaps && changed.count < texture.Height()) {
    UploadRows(texture.Alpha(), changed);
    return;
  }

  if (texture.IsMask()) {
    UploadWhole(texture.Alpha(), options.mipmaps);
    // White, with the one channel for alpha: it samples as the same picture in colour would.
    for (const auto& [channel, source] : {std::pair(GL_TEXTURE_SWIZZLE_R, GL_ONE),
                                          {GL_TEXTURE_SWIZZLE_G, GL_ONE},
                                          {GL_TEXTURE_SWIZZLE_B, GL_ONE},
                                          {GL_TEXTURE_SWIZZLE_A, GL_RED}}) {
      glTexParameteri(GL_TEXTURE_2D, channel, source);
    }
  } else {
    UploadWhole(texture.Pixels(), options.mipmaps);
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
  const bool hasCopy = copy.revision != 0;
  if (!Claim(copy, *texture)) return;
  if (texture->IsTarget()) {
    Allocate(copy.name, {texture->Width(), texture->Height()});
  } else {
    UploadPixels(*texture, hasCopy);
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
