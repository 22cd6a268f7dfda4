#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

class DrawQueue;
class LodLevel;
struct View;

inline constexpr float kAnyDistance = kInfinity;

/// Anything that cameras draw. A subclass gives its bounds and puts its geometry in a queue.
class Renderer : public Component {
 public:
  std::vector<MaterialPtr> materials;  ///< One for each sub-mesh; shared with whoever else holds them.
  bool castShadows = true;             ///< Turn off for flat ground: it shades nothing and costs much.
  bool receiveShadows = true;
  /// A promise that it never moves. Static casters throw shadows at any distance and on every tier for free.
  bool isStatic = false;
  float drawDistance = kAnyDistance;  ///< Metres to its nearest side, at the tier High.
  /// Fades, seen through, while it stands between a camera and what it films, or just before the lens.
  bool fadesFromSight = false;
  /// The part of the same thing whose bounds it fades by, so that a wheel or a lamp fades with its body.
  Ref<Renderer> fadesWith;

  /// The material of a slot as it is shared, or none.
  MaterialPtr SharedMaterial(int slot = 0) const;
  void SetMaterial(MaterialPtr material, int slot = 0);
  /// The material of a slot, copied first unless this renderer already has its own.
  MaterialPtr OwnMaterial(int slot = 0);
  /// Overrides the colour of a slot for this renderer alone. Copies are still drawn in one call.
  void SetColorOverride(Rgba color, int slot = 0);
  /// The colour in effect: the override, or else the material's.
  Rgba ColorOf(int slot = 0) const;

  /// Whether the main camera has it in view. Works whether or not anything is drawn.
  bool IsVisible() const;
  /// Raised after the cameras have moved. Only renderers whose signals were asked for are watched.
  Signal<>& OnBecameVisible();
  Signal<>& OnBecameInvisible();

  virtual Bounds WorldBounds() const = 0;
  /// Adds what this renderer looks like from the queue's view. Must not change the game's state.
  virtual void Submit(DrawQueue& queue) const = 0;
  /// Whether layer, distance and frustum let a view see these bounds of this renderer.
  bool IsSeenFrom(const View& view, const Bounds& bounds) const;
  /// Whether the queue fades it by its whole bounds; one that draws scattered copies fades each by itself.
  virtual bool FadesAsAWhole() const { return true; }
  /// The bounds that it fades by: those of `fadesWith`, else its own.
  Bounds SightBounds() const;

 protected:
  /// Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class LodLevel;
  friend class RenderWorld;

  struct Slot {
    std::weak_ptr<Material> own;
    std::optional<Rgba> color;
  };

  Slot& SlotAt(int slot);
  void Watch();
  void AnnounceVisibility(bool visible);

  std::vector<Slot> slots_;
  Ref<LodLevel> lod_;
  Signal<> onBecameVisible_;
  Signal<> onBecameInvisible_;
  int worldIndex_ = -1;
  bool watched_ = false;
  bool wasVisible_ = false;
};

}  // namespace ks::inline engine
