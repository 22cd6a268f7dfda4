#pragma once

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/body.h"

namespace ks::inline engine::sim {

/// Finds colliders by their bounds. Searches allocate nothing.
class ProxyTree {
 public:
  void Insert(Proxy& proxy) {
    proxy.leaf = tree_.insert(btDbvtVolume::FromMM(proxy.bounds.min, proxy.bounds.max), &proxy);
    ++insertions_;
  }

  void Remove(Proxy& proxy) {
    tree_.remove(proxy.leaf);
    proxy.leaf = nullptr;
  }

  /// Follows the proxy's bounds, with room for a few more steps like `motion`.
  void Update(Proxy& proxy, const btVector3& motion) {
    auto volume = btDbvtVolume::FromMM(proxy.bounds.min, proxy.bounds.max);
    tree_.update(proxy.leaf, volume, motion * kStepsOfSlack, kSlack);
  }

  /// A city arrives street by street, which grows a lopsided tree: rebuild it once it has changed by a good
  /// part.
  void Balance() {
    if (insertions_ < kLeastBatch || insertions_ < tree_.m_leaves / 4) return;
    tree_.optimizeTopDown(/*bu_treshold=*/4);
    insertions_ = 0;
  }

  template <class Visit>
  void ForEachIn(const Aabb& region, const Visit& visit) const {
    Walk(
        tree_.m_root, [&](const Aabb& box) { return box.Overlaps(region); },
        [&](Proxy& proxy) {
          if (proxy.bounds.Overlaps(region)) visit(proxy);
        });
  }

  template <class Visit>
  void ForEachAlong(const Ray& ray, const Visit& visit) const {
    const btVector3 across = ray.direction.absolute();
    const Aabb reach = Aabb{ray.origin, ray.origin}.Swept(ray.direction * std::min(ray.length, kLongestRay));
    const auto isCrossed = [&](const Aabb& box) {
      if (!box.Overlaps(reach)) return false;
      // A line misses a box when one of the three planes through it and an axis parts them.
      const btVector3 half = box.Half() + btVector3(kRayWidth, kRayWidth, kRayWidth);
      const btVector3 offset = ray.direction.cross(box.Centre() - ray.origin).absolute();
      return offset.x() <= half.y() * across.z() + half.z() * across.y() &&
             offset.y() <= half.x() * across.z() + half.z() * across.x() &&
             offset.z() <= half.x() * across.y() + half.y() * across.x();
    };
    Walk(tree_.m_root, isCrossed, visit);
  }

 private:
  static constexpr float kSlack = 0.1f;
  static constexpr float kStepsOfSlack = 6.f;
  static constexpr float kRayWidth = 0.001f;
  static constexpr float kLongestRay = 1e6f;
  static constexpr int kLeastBatch = 32;

  template <class Test, class Visit>
  static void Walk(const btDbvtNode* node, const Test& test, const Visit& visit) {
    for (; node && test(Aabb{node->volume.Mins(), node->volume.Maxs()}); node = node->childs[1]) {
      if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
      Walk(node->childs[0], test, visit);
    }
  }

  btDbvt tree_;
  int insertions_ = 0;
};

}  // namespace ks::inline engine::sim
