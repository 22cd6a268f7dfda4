#pragma once

#include "engine/engine.h"

namespace ks::foundation {

/// The slots of a shape, onto which other nodes can be put.
class ShapeTransform : public Component {
 public:
  std::vector<int> steps;
  std::vector<Ref<Node>> posList;

  int TotalPos() const { return static_cast<int>(posList.size()); }

  /// Each node takes the local position of the slot with its index.
  ShapeTransform& SetChildPos(std::span<const Ref<Node>> transforms) {
    for (size_t i = 0; i < std::min(posList.size(), transforms.size()); ++i) {
      if (transforms[i]) transforms[i]->SetLocalPosition(posList[i]->LocalPosition());
    }
    return *this;
  }
};

}  // namespace ks::foundation
