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
  const Bitmap& Pixels() const { return image_; }
  /// The pixels for changing. They are uploaded again before the next draw.
  Bitmap& Edit();

 private:
  Bitmap image_;
  TextureOptions options_;
  bool isTarget_ = false;
};

}  // namespace ks::inline engine
