/*
 * Finds an entry by walking the file's `list` from the start, so the first wins if two share an
 * id; without a match it calls `Fail`.
 */
#include "content/catalogue_entry.h"

#include "engine/core/assets.h"
#include "engine/engine.h"

namespace ks::content {

Json CatalogueEntry(std::string_view file, std::string_view id) {
  return Assets::RequireJson(fmt::format("data/{}.json", file), [id](const Json& catalogue) {
    for (const Json& entry : catalogue["list"].Items()) {
      if (entry["id"].AsText() == id) return entry;
    }
    catalogue.Fail(fmt::format("there is no \"{}\"", id));
  });
}

}  // namespace ks::content
