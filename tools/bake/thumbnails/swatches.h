#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace ks::bake {

/// The eye and subject that frame a swatch.
inline constexpr Vec3 kSwatchEye{2.6f, 1.25f, 0.55f};
inline constexpr Vec3 kSwatchSubject{0.f, 0.5f, 0.f};

/// A glossy ball in the bikes' own paint, with a decal over it when one is given. A colour looks the same on
/// every bike, so its sample shows none.
void AddPaintSwatch(Node& root, Rgba color, TexturePtr decal = nullptr);
/// The pool of light that an underglow throws on the floor, and the lamp's strip that throws it.
void AddGlowSwatch(Node& root, Rgba color);

/// Throws when any part of a bike's model is in the set of `picture`. A swatch dresses whichever bike is in
/// the showroom, so one that shows a bike shows the wrong one on all the others.
void ExpectNoBike(const Node& set, std::string_view picture);

}  // namespace ks::bake
