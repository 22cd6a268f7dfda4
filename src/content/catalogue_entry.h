#pragma once

#include "engine/core/json.h"

namespace ks::content {

/// The entry with that id in data/<file>.json, for builders that cannot wait for the game-data hub.
Json CatalogueEntry(std::string_view file, std::string_view id);

}  // namespace ks::content
