#include "engine/render/gpu_asset.h"

#include <atomic>

namespace ks::inline engine {

GpuAsset::GpuAsset() {
  // Not per engine: a window and its copies outlive a relaunch.
  static std::atomic<uint32_t> lastId = 0;
  id_ = std::make_shared<const uint32_t>(++lastId);
}

}  // namespace ks::inline engine
