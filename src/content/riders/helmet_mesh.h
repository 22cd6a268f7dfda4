#pragma once

#include "content/riders/skin_builder.h"

namespace ks::content {

/// A shell with its visor, or with the face that shows under it.
void AddHelmet(SkinBuilder& skin, HelmetStyle style);

}  // namespace ks::content
