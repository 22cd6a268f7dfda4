#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace ks::inline engine {

enum class Shading {
  Lit,
  Unlit,          ///< Exactly its colour, apart from haze.
  Water,          ///< Lit, with moving waves. For level surfaces; give it gloss.
  DistanceField,  ///< Unlit text from a glyph atlas, outlined in `decalColor` out to `cutoff` (0.5: no
                  ///< outline).
};

enum class Blend { Opaque, Transparent, Additive };

/// The names by which content tells game code which property to change.
namespace property {
inline constexpr std::string_view kColor = "_DiffuseColor";
inline constexpr std::string_view kEmission = "_EmissionColor";
inline constexpr std::string_view kDecalColor = "_DecalColor";
inline constexpr std::string_view kTexture = "_MainTex";
inline constexpr std::string_view kDecal = "_DecalTex";
inline constexpr std::string_view kGloss = "_Gloss";
inline constexpr std::string_view kMetallic = "_Metallic";
inline constexpr std::string_view kGlow = "_Glow";
inline constexpr std::string_view kRust = "_Rust";
}  // namespace property

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks: `Material::Create({.color = red, .gloss = 0.9f})`. Colours are display colours.
/// Objects that share a mesh and a material are drawn in one call, so share them wherever you can.
struct Material {
  std::string name{};
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  Rgba color{1, 1, 1, 1};     ///< Multiplies the vertex colours and the texture, where a vertex has `tint`.
  float gloss = 0;            ///< 0 matt, which is cheapest; 1 mirrors the sky sharply.
  float metallic = 0;         ///< 1 tints the reflection and has little colour of its own. Needs gloss.
  Rgba emission{0, 0, 0, 1};  ///< Light given off, where a vertex has `glow`.
  float glow = 0;             ///< Gives off its own colour this strongly; 1 to 3 reads as a lamp.
  TexturePtr texture{};
  /// The texture lies over the colour like windows on a wall: glossy where it is opaque, and black where it
  /// only shades or is clear.
  bool glazed = false;
  Vec2 uvScale{1, 1};
  Vec2 uvOffset{0, 0};
  TexturePtr decal{};  ///< Laid over the colour by its own alpha, where a vertex has `tint`.
  Rgba decalColor{1, 1, 1, 1};
  float rust = 0;       ///< 0 to 1: how much of the surface has rusted.
  float grain = 0;      ///< Mottling for asphalt, sand or grass that needs no texture; 0.1 to 0.3.
  float grainSize = 1;  ///< Scale of the mottling; at 1, patches of 3 m and grit of 4 cm.
  float cutoff = 0;     ///< Pixels with less alpha than this are holes.
  bool doubleSided = false;
  bool hazy = true;
  bool onTop = false;  ///< Shows through whatever is in front. For blended materials.
  int depthBias = 0;   ///< 1, 2...: wins over the surface it lies on, as a road marking must.
  int order = 0;       ///< Blended materials draw in rising order, then from back to front.

  static MaterialPtr Create(Material material) { return std::make_shared<Material>(std::move(material)); }
  MaterialPtr Copy() const { return Create(*this); }

  /// An unknown name reads as zero or none, and writing to one does nothing.
  bool HasProperty(std::string_view property) const;
  Rgba GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;
  void SetColor(std::string_view property, Rgba value);
  void SetFloat(std::string_view property, float value);
  void SetTexture(std::string_view property, TexturePtr value);
};

}  // namespace ks::inline engine
