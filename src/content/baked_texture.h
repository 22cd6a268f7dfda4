#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace ks::content {

/// The picture that the build drew from assets/textures/<name>.svg, shared. Throws an AssetError without it.
TexturePtr BakedTexture(std::string_view name, TextureOptions options = {});
/// The same picture's pixels, decoded afresh, for a texture of one's own.
Bitmap BakedPixels(std::string_view name);

}  // namespace ks::content
