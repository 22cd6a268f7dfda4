#pragma once

#include "engine/engine.h"

namespace ks::bike {

/// On a wheel model: lifts its brake caliper out of the spinning wheel.
class WheelCaliperTur : public Component {
 public:
  Ref<Node> caliperTur;  ///< The child "CaliperTur", when unset.

  void SetWheelCaliperTur() {
    if (!caliperTur) caliperTur = GetNode().FindChild("CaliperTur");
    Ref<Node> greatGrandparent = GetNode();
    for (int i = 0; i < 3 && greatGrandparent; ++i) greatGrandparent = greatGrandparent->Parent();
    if (caliperTur && greatGrandparent) caliperTur->SetParent(greatGrandparent);
  }

 private:
  void OnDestroy() override {
    if (caliperTur) caliperTur->Destroy();
  }
};

/// Leaves its parent, and lasts for as long as `target` does.
class ShadowProjector : public Component {
 public:
  Ref<Node> target;

 private:
  void OnStart() override {
    if (target) GetNode().SetParent(nullptr);
  }
  void OnLateUpdate() override {
    if (!target) GetNode().Destroy();
  }
};

}  // namespace ks::bike
