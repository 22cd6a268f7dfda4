#pragma once

#include "content/modelling/measures.h"
#include "device/audio/sound_manager.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"

namespace ks::content {

/// Makes the node a trigger that only bikes and fallen riders set off. Add it after the node's children, or
/// they take its layer.
template <class Collider, class... Args>
void AddTrigger(Node& node, Args... shape) {
  node.SetLayer(foundation::layers::kTrigger);
  node.Add<Collider>(shape...).isTrigger = true;
}

/// A trigger in the shape of a drum standing on the node: a bike that rides into it sets it off, while a
/// camera that films the bike from above stays outside it.
inline void AddDrumTrigger(Node& node, float radius, float height) {
  constexpr int kSides = 24;
  auto drum = std::make_shared<MeshData>();
  for (int side = 0; side < kSides; ++side) {
    const Vec2 rim = OnCircle(360.f * Fraction(side, kSides)) * radius;
    for (const float y : {0.f, height}) drum->vertices.push_back({{rim.x, y, rim.y}});
    // The side between this edge and the next, for a shape whose hull is all that counts.
    const auto corner = [&](int offset) { return static_cast<uint32_t>((2 * side + offset) % (2 * kSides)); };
    for (const int offset : {0, 1, 2, 2, 1, 3}) drum->indices.push_back(corner(offset));
  }
  AddTrigger<MeshCollider>(node, std::shared_ptr<const MeshData>(drum), true);
}

/// `sound` is one of content/sound/sounds.h.
inline void PlayOn(Signal<>& signal, std::string_view sound) {
  signal.Add([sound] { device::SoundManager::Play(std::string(sound.substr(sound.find('/') + 1))); });
}

}  // namespace ks::content
