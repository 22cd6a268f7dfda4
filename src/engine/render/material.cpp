/*
 * Reads and writes a material's fields by property name. Three lookups, one for each type of
 * value, turn a name into a pointer to member, and all the accessors go through them. A name that
 * is unknown, or belongs to another type, reads as zero or null and is ignored when written.
 */
#include "engine/render/material.h"

namespace ks::inline engine {
namespace {

// The result names a field, not a material, so the caller applies it to its own object with
// this->*. A new property needs a line in the lookup of its type and no change to the accessors.
Rgba Material::* ColorField(std::string_view name) {
  if (name == property::kColor) return &Material::color;
  if (name == property::kEmission) return &Material::emission;
  if (name == property::kDecalColor) return &Material::decalColor;
  return nullptr;
}

float Material::* FloatField(std::string_view name) {
  if (name == property::kGloss) return &Material::gloss;
  if (name == property::kMetallic) return &Material::metallic;
  if (name == property::kGlow) return &Material::glow;
  if (name == property::kRust) return &Material::rust;
  return nullptr;
}

TexturePtr Material::* TextureField(std::string_view name) {
  if (name == property::kTexture) return &Material::texture;
  if (name == property::kDecal) return &Material::decal;
  return nullptr;
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
  return ColorField(property) || FloatField(property) || TextureField(property);
}

Rgba Material::GetColor(std::string_view property) const {
  const auto field = ColorField(property);
  // The fallback has zero alpha as well, unlike opaque black.
  return field ? this->*field : Rgba{0, 0, 0, 0};
}

float Material::GetFloat(std::string_view property) const {
  const auto field = FloatField(property);
  return field ? this->*field : 0.f;
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const auto field = TextureField(property);
  return field ? this->*field : nullptr;
}

void Material::SetColor(std::string_view property, Rgba value) {
  if (const auto field = ColorField(property)) this->*field = value;
}

void Material::SetFloat(std::string_view property, float value) {
  if (const auto field = FloatField(property)) this->*field = value;
}

void Material::SetTexture(std::string_view property, TexturePtr value) {
  if (const auto field = TextureField(property)) this->*field = std::move(value);
}

}  // namespace ks::inline engine
