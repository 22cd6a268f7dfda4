#include "content/physics_setup.h"

#include "engine/physics/physics.h"
#include "foundation/layers.h"

namespace ks::content {

void SetUpPhysicsLayers() {
  using namespace foundation::layers;
  constexpr int kLayerCount = 32;
  const auto keepOnly = [](Layer layer, LayerBits others) {
    for (Layer other = 0; other < kLayerCount; ++other)
      if (!HasLayer(others, other)) Physics::SetLayersMeet(layer, other, false);
  };
  keepOnly(kTrigger, MaskOf(kBike, kRagdoll));
  keepOnly(kStopBox, 0);
  keepOnly(kEffect, 0);
  keepOnly(kViewBlock, 0);
  keepOnly(kCarSensor, MaskOf(kTraffic));
  // A crash puts the wreck, the rider and the passenger in one place, inside each other.
  keepOnly(kRagdoll, ~MaskOf(kRagdoll, kWreck));
}

}  // namespace ks::content
