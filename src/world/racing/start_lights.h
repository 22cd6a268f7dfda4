#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace ks::world {

/// The lamps on a race's arch. They count the start down with the figures on the screen: one more lamp
/// lights at each figure, and at GO they all turn to the colour of going.
class StartLights : public Component {
 public:
  std::vector<Ref<MeshRenderer>> lamps;  ///< In the order they light.
  MeshPtr darkLamp, countLamp, goLamp;

  /// Step i of the count lights lamps 0 to i, and the last lamp's step, GO, lights them all for going; -1
  /// puts them out. Without a race in the scene it does nothing.
  static void Show(int step);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Light(int step);

  static inline Global<Ref<StartLights>> current;
};

}  // namespace ks::world
