#pragma once

#include "engine/core/image.h"

namespace ks::inline engine {

/// Turns an anti-aliased shape into a signed distance field `shrink` times smaller, with `spread`
/// pixels of margin all round. Half grey is the edge, white is `spread` pixels inside it and black
/// as far outside.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int shrink, int spread);

}  // namespace ks::inline engine
