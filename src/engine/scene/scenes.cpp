/*
 * Serves scene requests on top of the shared SceneList, which holds the registered definitions,
 * the loaded scenes and the active holder. Loads and unloads are queued there and carried out by
 * its Advance, which LoadNow drives by itself. A Scene is a plain value, matched by name against
 * the loaded entries. Node look-ups go through Visit, which walks the loaded scenes and then the
 * lasting holder.
 */
#include "engine/scene/scenes.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"

namespace ks::inline engine {
namespace {

// `field` is a projection, so one search serves both names and build indices. The first match
// wins.
template <class Key, class Field>
SceneOperationRef LoadWhere(const Key& key, Field field, LoadSceneMode mode) {
  SceneList& list = SceneList::Get();
  const auto found = std::ranges::find(list.definitions, key, field);
  if (found != list.definitions.end()) return list.QueueLoad(*found, mode);
  Log::Error("There is no scene \"{}\"", key);
  return nullptr;
}

// The result points into the loaded list, so it must be used before that list changes.
template <class Test>
const SceneList::Loaded* FindLoaded(Test test) {
  const auto& loaded = SceneList::Get().loaded;
  const auto found = std::ranges::find_if(loaded, test);
  return found == loaded.end() ? nullptr : &*found;
}

const SceneList::Loaded* FindLoadedByName(std::string_view name) {
  return FindLoaded([name](const auto& entry) { return entry.scene.name == name; });
}

Scene SceneOf(const SceneList::Loaded* entry) { return entry ? entry->scene : Scene(); }

template <class Test>
Ref<Node> FindFirst(Search search, Test test) {
  Ref<Node> found;
  Scenes::Visit(search, [&](Node& node) {
    if (test(node)) found = node;
    // False stops the walk, so the first match in visiting order is the one kept.
    return !found;
  });
  return found;
}

}  // namespace

bool Scene::IsLoaded() const { return FindLoadedByName(name) != nullptr; }

void Scenes::Register(SceneDefinition definition) {
  auto& definitions = SceneList::Get().definitions;
  // A definition of the same name is replaced, and the new one goes to the end. This reads
  // definition.name, so it has to come before the move.
  std::erase_if(definitions, [&](const SceneDefinition& old) { return old.name == definition.name; });
  definitions.push_back(std::move(definition));
}

std::vector<std::string> Scenes::RegisteredNames() {
  std::vector<std::string> names;
  for (const SceneDefinition& definition : SceneList::Get().definitions) names.push_back(definition.name);
  return names;
}

SceneOperationRef Scenes::Load(std::string_view name, LoadSceneMode mode) {
  return LoadWhere(name, &SceneDefinition::name, mode);
}

SceneOperationRef Scenes::Load(int buildIndex, LoadSceneMode mode) {
  // Development scenes share negative indices, so a search for one could not tell them apart.
  KS_ASSERT(buildIndex >= 0);
  return LoadWhere(buildIndex, &SceneDefinition::buildIndex, mode);
}

bool Scenes::LoadNow(std::string_view name, LoadSceneMode mode) {
  // Operations queued earlier are carried out on the way, since they come first.
  const SceneOperationRef operation = Load(name, mode);
  while (operation && !operation->isDone) SceneList::Get().Advance();
  return operation != nullptr;
}

SceneOperationRef Scenes::Unload(const Scene& scene) {
  return scene.IsLoaded() && Count() > 1 ? SceneList::Get().QueueUnload(scene) : nullptr;
}

int Scenes::Count() { return static_cast<int>(SceneList::Get().loaded.size()); }

Scene Scenes::At(int position) {
  return position >= 0 && position < Count() ? SceneList::Get().loaded[position].scene : Scene();
}

Scene Scenes::ByName(std::string_view name) { return SceneOf(FindLoadedByName(name)); }

Scene Scenes::ByBuildIndex(int buildIndex) {
  return SceneOf(
      FindLoaded([buildIndex](const auto& entry) { return entry.scene.buildIndex == buildIndex; }));
}

Scene Scenes::Active() {
  return SceneOf(FindLoaded([](const auto& entry) { return SceneList::Get().active == entry.holder.get(); }));
}

void Scenes::SetActive(const Scene& scene) {
  // Has to come first: the look-up below gives null for a scene that is not loaded.
  KS_ASSERT(scene.IsLoaded());
  SceneList::Get().active = *FindLoadedByName(scene.name)->holder;
}

Signal<Scene, LoadSceneMode>& Scenes::OnLoaded() { return SceneList::Get().onLoaded; }

Signal<Scene>& Scenes::OnUnloaded() { return SceneList::Get().onUnloaded; }

void Scenes::Visit(Search search, const std::function<bool(Node&)>& visitor) {
  const auto visitBelow = [&](const Node& holder) {
    // The walk includes the holder itself. Answering true for it goes on to its children without
    // showing it to the visitor.
    return holder.Visit(search, [&](Node& node) { return &node == &holder || visitor(node); });
  };
  for (const SceneList::Loaded& entry : SceneList::Get().loaded) {
    // A visitor's false ends the whole visit, so the lasting nodes are skipped too.
    if (!visitBelow(*entry.holder)) return;
  }
  visitBelow(SceneList::Get().LastingHolder());
}

Ref<Node> Scenes::FindNode(std::string_view name, Search search) {
  return FindFirst(search, [name](const Node& node) { return node.Name() == name; });
}

int Scenes::NodeCount() { return Lifecycle::Get().nodeCount; }

}  // namespace ks::inline engine
