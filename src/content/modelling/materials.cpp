/*
 * Makes the shared materials, each cached under its name so that repeated calls give the same one.
 */
#include "content/modelling/materials.h"

#include "engine/scene/resources.h"

namespace ks::content::materials {
namespace {

constexpr float kLampGlow = 1.8f;

MaterialPtr Shared(const Material& material) {
  // Captures by reference, so creation has to happen within this call. Once a name is cached, the
  // other settings passed with it have no effect.
  return Resources::Cached<Material>(material.name, [&material] { return Material::Create(material); });
}

}  // namespace

MaterialPtr Matt() { return Shared({.name = "Matt", .glow = kLampGlow}); }
MaterialPtr Shiny() { return Shared({.name = "Shiny", .gloss = 1.f, .metallic = 1.f, .glow = kLampGlow}); }
MaterialPtr Ground() { return Shared({.name = "Ground", .grain = 0.2f}); }
MaterialPtr Marking() { return Shared({.name = "Marking", .grain = 0.12f, .depthBias = 1}); }

}  // namespace ks::content::materials
