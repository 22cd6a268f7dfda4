#pragma once

#include <memory>

#include "engine/core/image.h"
#include "engine/render/gpu_asset.h"

namespace ks::inline engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
  bool repeat = false;  ///< Otherwise the edge pixels stretch outwards.
  bool mipmaps = true;  ///< Turn off for atlases that are drawn near their own size.
  bool smooth = true;
  /// Keeps the pixels in memory once the graphics card has its copy, for a texture that is read or edited
  /// after it is first drawn. Any other frees them then: they would only double its cost.
  bool keepPixels = false;
};

/// A picture to draw with: display colours, straight alpha, and (0, 0) at the top left.
class Texture : public GpuAsset {
 public:
  static TexturePtr Create(Bitmap image, TextureOptions options = {});
  /// Something for a camera to draw into. Its pixels exist only on the graphics card.
  static TexturePtr CreateTarget(int width, int height);

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }
  bool IsTarget() const { return isTarget_; }
  const TextureOptions& Options() const { return options_; }
  /// Throws `std::logic_error` once they were freed after the upload (see `TextureOptions::keepPixels`).
  const Bitmap& Pixels() const;
  /// The pixels for changing. They are uploaded again before the next draw. Throws as `Pixels` does.
  Bitmap& Edit();

  /// The graphics card holds a copy now: frees the pixels, unless the options keep them. Freeing them leaves
  /// what the texture shows unchanged, so it is done through a const texture, as the drawing holds them.
  void Uploaded() const;

 private:
  void RequirePixels() const;

  mutable Bitmap image_;
  mutable bool pixelsFreed_ = false;
  TextureOptions options_;
  bool isTarget_ = false;
};

}  // namespace ks::inline engine
