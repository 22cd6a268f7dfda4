/*
 * Dresses a bike in what its catalogues have selected. A change reaches `Apply` through
 * `OnDataChanged`, which paints materials, swaps wheels or glass, or builds a whole new bike.
 * Paint also flashes on an upgrade, and those fades must be ended before the colours are read or
 * set again.
 */
#include "bike/looks/catalogue_listeners.h"

#include "bike/looks/model_parts.h"
#include "data/hub/data_manager.h"
#include "device/audio/sound_manager.h"
#include "engine/render/mesh_renderer.h"

namespace ks::bike {

void PaintDatasListener::OnEnable() {
  // Heard only while enabled, so a disabled listener neither flashes nor makes the sound.
  data::VehicleBase::OnUpgradeChanged->Add(this, &PaintDatasListener::OnUpgradeChanged);
}

void PaintDatasListener::OnDisable() { data::VehicleBase::OnUpgradeChanged->RemoveAll(this); }

void PaintDatasListener::OnUpgradeChanged(Ref<data::UpgradeItem>) {
  FlashColor();
  device::SoundManager::Play("sfx_upgrade");
}

// Completing the way up starts the way back, so it takes two rounds.
void PaintDatasListener::EndFlash() {
  while (Tween::CancelTarget(this, CancelMode::Complete) > 0) {
  }
}

void PaintDatasListener::FlashColor() {
  // A second upgrade in mid-flash would otherwise take a half-white colour for the material's own,
  // and return to that.
  EndFlash();
  for (const MaterialPtr& material : materials) {
    if (!material || !material->HasProperty(colorName)) continue;
    // Each material returns to its own colour: the bike may be unpainted, or dressed anew since the last
    // paint was announced, as when a preview is undone.
    Fade(material, kWhite, 0.25f).OnComplete([this, material, before = material->GetColor(colorName)] {
      Fade(material, before, 0.5f);
    });
  }
}

Tween PaintDatasListener::Fade(const MaterialPtr& material, Rgba to, float duration) {
  const auto paint = [this, material](Rgba color) { material->SetColor(colorName, color); };
  // The target is how `EndFlash` finds the fades of all the materials at once.
  return Tween::Value(material->GetColor(colorName), to, duration, paint).Target(this);
}

void PaintDatasListener::Apply(data::PaintBase& item, Ref<data::PaintBase> previous) {
  EndFlash();  // Or it would fade back to the old paint.
  // New paint covers the rust, but the first paint put on has no previous one and leaves the rust
  // alone.
  if (previous) SetRusty(0.f, true);
  currentColor = item.color;
  for (const MaterialPtr& material : materials) {
    if (material) material->SetColor(colorName, currentColor);
  }
  Log::Info("Paint OnDataChanged: {}", item.name);
}

void WheelDatasListener::Apply(data::WheelBase& item, Ref<data::WheelBase>) {
  for (const Ref<Node>& wheel : std::exchange(objectList, {})) {
    if (wheel) wheel->Destroy();
  }
  rustyMaterials.clear();

  // Without a model the loop runs over an empty list: the old wheels are gone and none replace
  // them.
  const TemplateRef model = item.GetTemplate();
  for (const Ref<Node>& position : model ? wheelPosList : std::vector<Ref<Node>>()) {
    Node& wheel = model->Instantiate({.parent = position});
    if (const auto renderer = wheel.GetInChildren<MeshRenderer>()) {
      // Wheels that share a material add it once, so it is not written again for each wheel.
      if (std::ranges::count(rustyMaterials, renderer->SharedMaterial()) == 0)
        rustyMaterials.push_back(renderer->SharedMaterial());
    }
    objectList.emplace_back(wheel);
    // Needs the wheel in its place already, because the caliper moves to a node three levels
    // further up.
    if (const auto caliper = wheel.GetInChildren<WheelCaliperTur>()) caliper->SetWheelCaliperTur();
  }
  // Forced, because the amount may equal `rustyValue` while the new wheels' materials have not
  // been given it yet.
  SetRusty(rustyValue, true);
  Log::Info("Wheel OnDataChanged: {}", item.name);
}

void GlassDatasListener::Apply(data::GlassBase& item, Ref<data::GlassBase>) {
  for (const Ref<Renderer>& renderer : renderList) {
    // Glass without a material leaves the renderers as they are.
    if (renderer && item.material) renderer->SetMaterial(item.material);
  }
  Log::Info("Glass OnDataChanged: {}", item.name);
}

void VehicleDatasListener::OnWake() {
  Listen(true);
  // The signal tells only of later changes, so the current bike is asked for once.
  if (!currentGO && data::DataManager::VehicleDatas())
    OnDataChanged(data::DataManager::VehicleDatas()->Current());
}

void VehicleDatasListener::Apply(data::VehicleBase& item, Ref<data::VehicleBase>) {
  if (currentGO) currentGO->Destroy();
  const TemplateRef model = item.GetTemplate();
  // The old bike is already gone, so an item without a model leaves the node empty.
  if (!model) return;
  currentGO = model->Instantiate({.parent = GetNode()});
  // A bike that is not owned is shown as the template has it, unless `isOwner` is set here.
  if (!item.isOwner && !isOwner) return;
  item.SetListener(*currentGO, true);
  item.SetOptionsChanged(*currentGO);
}

}  // namespace ks::bike
