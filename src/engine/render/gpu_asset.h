#pragma once

#include <cstdint>
#include <memory>

namespace ks::inline engine {

/// Something the graphics card keeps a copy of. The copy is made when it is first drawn, made again after a
/// change, and dropped once the asset is gone, so assets need no window and may outlive one.
class GpuAsset {
 public:
  GpuAsset(const GpuAsset&) = delete;
  GpuAsset& operator=(const GpuAsset&) = delete;

  /// Unique in the process, and rising in order of creation.
  uint32_t Id() const { return *id_; }
  uint32_t Revision() const { return revision_; }
  /// Expires with the asset.
  std::weak_ptr<const void> Token() const { return id_; }

 protected:
  GpuAsset();
  ~GpuAsset() = default;
  void MarkChanged() { ++revision_; }

 private:
  std::shared_ptr<const uint32_t> id_;
  uint32_t revision_ = 1;
};

}  // namespace ks::inline engine
