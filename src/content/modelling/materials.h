#pragma once

#include "engine/render/material.h"

/// Shared materials that take their colours from the vertices. Whatever uses the same one can be batched.
namespace ks::content::materials {

/// The cheapest. Of a vertex's finish it shows only the glow.
MaterialPtr Matt();
/// Shows all of a vertex's finish.
MaterialPtr Shiny();
/// Matt and mottled, for asphalt, concrete, sand and grass.
MaterialPtr Ground();
/// For paint that lies flat on the ground.
MaterialPtr Marking();

}  // namespace ks::content::materials
