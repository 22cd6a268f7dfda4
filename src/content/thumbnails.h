#pragma once

namespace ks::content {

/// Lets the pictures that the build baked into thumbnails/ be loaded as sprites, by their path in it.
void RegisterThumbnails();

}  // namespace ks::content
