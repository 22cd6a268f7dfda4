#pragma once

#include <cstdint>

namespace ks::inline engine {

/// One of 32 groups of nodes, by which physics and cameras choose what they see. The game names them.
using Layer = int;
/// A set of layers, one bit each.
using LayerBits = uint32_t;

inline constexpr LayerBits kAllLayers = ~LayerBits{0};

template <class... Layers>
constexpr LayerBits MaskOf(Layers... layers) {
  return (LayerBits{0} | ... | (LayerBits{1} << layers));
}
constexpr bool HasLayer(LayerBits mask, Layer layer) { return (mask & MaskOf(layer)) != 0; }

}  // namespace ks::inline engine
