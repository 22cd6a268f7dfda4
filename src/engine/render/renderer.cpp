/*
 * Keeps what drawables have in common: materials by slot, private copies and colour overrides, and
 * membership of the `RenderWorld`. `materials` and `slots_` grow separately, each when it is
 * written, so every read checks the length of its own list. Asking for either visibility signal
 * starts the watching, once.
 */
#include "engine/render/renderer.h"

#include "engine/core/assert.h"
#include "engine/render/lod_level.h"
#include "engine/render/render_world.h"

namespace ks::inline engine {

MaterialPtr Renderer::SharedMaterial(int slot) const {
  return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Renderer::SetMaterial(MaterialPtr material, int slot) {
  KS_ASSERT(slot >= 0);
  if (slot >= std::ssize(materials)) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

MaterialPtr Renderer::OwnMaterial(int slot) {
  MaterialPtr current = SharedMaterial(slot);
  // The weak pointer tells a private copy from a shared material. After `SetMaterial` puts another
  // one in the slot the two no longer match, so the next call copies again. An empty slot gives
  // null and copies nothing.
  if (!current || SlotAt(slot).own.lock() == current) return current;
  SlotAt(slot).own = materials[slot] = current->Copy();
  return materials[slot];
}

void Renderer::SetColorOverride(Rgba color, int slot) { SlotAt(slot).color = color; }

Rgba Renderer::ColorOf(int slot) const {
  if (slot >= 0 && slot < std::ssize(slots_)) {
    if (const std::optional<Rgba>& color = slots_[slot].color) return *color;
  }
  return slot >= 0 && slot < std::ssize(materials) && materials[slot] ? materials[slot]->color : kWhite;
}

Renderer::Slot& Renderer::SlotAt(int slot) {
  KS_ASSERT(slot >= 0);
  if (slot >= std::ssize(slots_)) slots_.resize(slot + 1);
  // The reference holds only until a higher slot makes the list grow.
  return slots_[slot];
}

bool Renderer::IsVisible() const { return RenderWorld::Get().IsInView(*this); }

Signal<>& Renderer::OnBecameVisible() {
  Watch();
  return onBecameVisible_;
}

Signal<>& Renderer::OnBecameInvisible() {
  Watch();
  return onBecameInvisible_;
}

void Renderer::Watch() {
  if (!std::exchange(watched_, true)) RenderWorld::Get().Watch(*this);
}

void Renderer::AnnounceVisibility(bool visible) {
  // The state starts as out of view, so a renderer first found out of view raises nothing.
  if (std::exchange(wasVisible_, visible) != visible) (visible ? onBecameVisible_ : onBecameInvisible_)();
}

Bounds Renderer::SightBounds() const {
  const Renderer* whole = fadesWith.Get();
  return whole ? whole->WorldBounds() : WorldBounds();
}

bool Renderer::IsSeenFrom(const View& view, const Bounds& bounds) const {
  const Layer layer = GetNode().GetLayer();
  if (!HasLayer(view.layers, layer) || !view.frustum.Touches(bounds)) return false;
  const float distance = Distance(view.eye, bounds.ClosestPoint(view.eye));
  if (view.layerDistances[layer] > 0.f && distance > view.layerDistances[layer]) return false;
  // The scale shortens the reach: at 2, a `drawDistance` of 100 ends at 50 metres. The layer's
  // limit above is not scaled, and zero there means no limit.
  return distance * view.distanceScale <= drawDistance && (!lod_ || lod_->Covers(view));
}

void Renderer::OnEnable() { RenderWorld::Get().Add(*this); }
void Renderer::OnDisable() { RenderWorld::Get().Remove(*this); }

}  // namespace ks::inline engine
