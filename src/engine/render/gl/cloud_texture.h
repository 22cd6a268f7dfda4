#pragma once

#include "engine/render/texture.h"

namespace ks::inline engine {
namespace gl {

/// Tiling noise for the sky shader. Red is the clouds' density, green and blue its slope along x and z.
TexturePtr MakeCloudTexture();

}  // namespace gl
}  // namespace ks::inline engine
