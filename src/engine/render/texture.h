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

/// A picture to draw with: display colours, straight alpha, and (0, 0) at the top left. A mask is white, with
/// one byte a pixel for its alpha, and costs a quarter of the memory of the same picture in colour.
class Texture : public GpuAsset {
 public:
  /// The rows changed since the last upload.
  struct Rows {
    int top = 0;
    int count = 0;
  };

  static TexturePtr Create(Bitmap image, TextureOptions options = {});
  /// White, with `alpha` for its alpha channel.
  static TexturePtr CreateMask(GreyBitmap alpha, TextureOptions options = {});
  /// Something for a camera to draw into. Its pixels exist only on the graphics card.
  static TexturePtr CreateTarget(int width, int height);

  int Width() const { return isMask_ ? alpha_.width : image_.width; }
  int Height() const { return isMask_ ? alpha_.height : image_.height; }
  bool IsTarget() const { return isTarget_; }
  bool IsMask() const { return isMask_; }
  const TextureOptions& Options() const { return options_; }
  /// The colours of a picture. Throws `std::logic_error` for a mask, and once they were freed after the
  /// upload (see `TextureOptions::keepPixels`).
  const Bitmap& Pixels() const;
  /// The pixels for changing. They are uploaded again before the next draw. Throws as `Pixels` does.
  Bitmap& Edit();
  /// The alpha of a mask. Throws `std::logic_error` for a picture, and once it was freed as `Pixels` are.
  const GreyBitmap& Alpha() const;
  /// The alpha of a mask, for changing `count` rows from `top`. Only the rows changed since the last upload
  /// are uploaded again, before the next draw. Throws as `Alpha` does.
  GreyBitmap& EditAlpha(int top, int count);
  /// All of them until the first upload, and after `Edit`.
  Rows ChangedRows() const { return changed_; }

  /// The graphics card holds a copy now: frees the pixels, unless the options keep them. Freeing them leaves
  /// what the texture shows unchanged, so it is done through a const texture, as the drawing holds them.
  void Uploaded() const;

 private:
  void RequirePixels(bool mask) const;

  mutable Bitmap image_;
  mutable GreyBitmap alpha_;
  mutable Rows changed_;
  mutable bool pixelsFreed_ = false;
  TextureOptions options_;
  bool isMask_ = false;
  bool isTarget_ = false;
};

}  // namespace ks::inline engine
