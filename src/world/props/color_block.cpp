/*
 * Colours the material slots of a renderer, either with a palette colour on enabling or through a
 * tween. Both ways end in SetOwnColor, which chooses between an override and an own material.
 * SetColor logs a failure there and carries on.
 */
#include "world/props/color_block.h"

#include <stdexcept>

namespace ks::world {
namespace {

/// Only the main colour can differ within one draw call; any other needs a material of the renderer's own.
void SetOwnColor(Renderer& renderer, std::string_view name, Rgba color, int slot) {
  if (!renderer.SharedMaterial(slot)) throw std::out_of_range("The renderer has no such material slot");
  if (name == property::kColor) return renderer.SetColorOverride(color, slot);
  renderer.OwnMaterial(slot)->SetColor(name, color);
}

}  // namespace

void ColorBlock::Prepare() {
  if (!rend) rend = GetNode().Get<Renderer>();
  if (!rend) throw std::logic_error("!!!!!! " + GetNode().Name() + " NULL ");
  indexTargetMaterial = 0;
  // Names match by substring and later slots overwrite earlier ones: if slots 0 and 2 both contain
  // the target's name, slot 2 is kept. Without a target the loop is skipped.
  for (int slot = 0; targetMaterial && slot < std::ssize(rend->materials); ++slot) {
    if (rend->materials[slot]->name.find(targetMaterial->name) != std::string::npos)
      indexTargetMaterial = slot;
  }
}

void ColorBlock::SetColor(Rgba color) {
  if (!rend) return;
  try {
    SetOwnColor(*rend, colorName, color, indexTargetMaterial);
  } catch (const std::exception& failure) {
    Log::Error("!!!!!! {} {}", GetNode().Name(), failure.what());
  }
}

void ColorBlock::OnEnable() {
  if (colors.empty()) return;
  const int count = static_cast<int>(colors.size());
  // With ten colours an index of 10 becomes 0. The random marker is negative, so it passes this
  // test untouched.
  if (indexColor >= count) indexColor = 0;
  SetColor(colors.at(indexColor == kRandom ? Random().Range(0, count) : indexColor));
}

Tween MaterialPropertyBlockExtend::DOColorBlock(Renderer& target, std::string colorName, Rgba fromColor,
                                                Rgba toColor, float duration) {
  const auto apply = [renderer = Ref(target), name = std::move(colorName)](Rgba color) {
    for (int slot = 0; slot < std::ssize(renderer->materials); ++slot)
      SetOwnColor(*renderer, name, color, slot);
  };
  // Applied at once, so the start colour does not wait for the tween's first step.
  apply(fromColor);
  return Tween::Value(fromColor, toColor, duration, apply).Target(target);
}

}  // namespace ks::world
