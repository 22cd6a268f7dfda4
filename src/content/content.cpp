#include "content/content.h"

#include "content/physics_setup.h"

namespace ks::content {

void RegisterAll() {
  // One line for each area, in no particular order.
  SetUpPhysicsLayers();
}

}  // namespace ks::content
