/*
 * Finds, makes and caches shared resources, with one shelf per type. Fetch tries the cache, then
 * the maker registered for the path, then the loaders in the order in which they were added. The
 * result is cached unless its maker is marked uncached.
 */
#include "engine/scene/resources.h"

#include <map>
#include <vector>

#include "engine/core/global.h"

namespace ks::inline engine {
namespace {

/// Everything known about one type of resource.
struct Shelf {
  template <class T>
  using ByPath = std::map<std::string, T, std::less<>>;

  struct Maker {
    std::function<std::shared_ptr<void>()> make;
    bool cached = true;
  };

  ByPath<std::shared_ptr<void>> cache;
  ByPath<Maker> makers;
  std::vector<std::function<std::shared_ptr<void>(std::string_view)>> loaders;
};

Global<std::map<std::type_index, Shelf>> shelves;

}  // namespace

void Resources::AddMaker(std::type_index type, std::string_view path, std::function<Any()> make,
                         bool cached) {
  Shelf& shelf = (*shelves)[type];
  shelf.makers.insert_or_assign(std::string(path), Shelf::Maker{std::move(make), cached});
  // Drops what an earlier maker gave, so that the next Load calls the new one; whoever holds the
  // old value keeps it.
  shelf.cache.erase(std::string(path));
}

void Resources::AddFallback(std::type_index type, std::function<Any(std::string_view)> load) {
  (*shelves)[type].loaders.push_back(std::move(load));
}

Resources::Any Resources::Lookup(std::type_index type, std::string_view path) {
  const auto& cache = (*shelves)[type].cache;
  const auto found = cache.find(path);
  return found == cache.end() ? nullptr : found->second;
}

void Resources::Store(std::type_index type, std::string_view path, Any value) {
  if (value) (*shelves)[type].cache.insert_or_assign(std::string(path), std::move(value));
}

Resources::Any Resources::Fetch(std::type_index type, std::string_view path) {
  Any value = Lookup(type, path);
  if (value) return value;

  const Shelf& shelf = (*shelves)[type];
  if (const auto maker = shelf.makers.find(path); maker != shelf.makers.end()) {
    value = maker->second.make();
    if (!maker->second.cached) return value;
  }
  for (size_t i = 0; !value && i < shelf.loaders.size(); ++i) value = shelf.loaders[i](path);
  // Store skips null, so a path that gave nothing is tried again next time.
  Store(type, path, value);
  return value;
}

void Resources::UnloadUnused() {
  // Dropping a material can leave its texture unused in turn.
  for (size_t dropped = 1; dropped > 0;) {
    dropped = 0;
    for (auto& [type, shelf] : *shelves) {
      // A count of 1 means that only the cache holds it. If the texture is visited before its
      // material, pass one drops the material, pass two the texture, and pass three finds nothing
      // and ends the loop.
      dropped += std::erase_if(shelf.cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}

}  // namespace ks::inline engine
