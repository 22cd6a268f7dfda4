/*
 * Queues scene loads and unloads and works through them one at a time, in order. Each Advance runs
 * one build stage of the oldest load, under an inactive holder that is not yet in `loaded`; a
 * further call finishes it, which unloads the old scenes in Single mode, lists the new one,
 * activates it and sends the notice. An unload takes a single call. Nodes under the lasting holder
 * stay until DestroyEverything.
 */
#include "engine/scene/scene_list.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace ks::inline engine {

SceneList& SceneList::Get() {
  static Global<SceneList> list;
  return *list;
}

std::unique_ptr<Node> SceneList::MakeHolder(bool building) {
  std::unique_ptr<Node> holder(new Node("", {}));
  holder->building_ = building;
  holder->active_ = !building;
  return holder;
}

Node& SceneList::ActiveHolder() { return active && !active->dying_ ? *active : *lasting_; }

SceneOperationRef SceneList::QueueLoad(const SceneDefinition& definition, LoadSceneMode mode) {
  jobs_.push_back({.target = {{definition.buildIndex, definition.name}, MakeHolder(true)},
                   .stages = definition.stages,
                   .mode = mode});
  return jobs_.back().operation;
}

SceneOperationRef SceneList::QueueUnload(const Scene& scene) {
  jobs_.push_back({.target = {scene, nullptr}});
  return jobs_.back().operation;
}

void SceneList::Advance() {
  if (jobs_.empty()) return;
  Job& job = jobs_.front();
  if (job.stagesDone < job.stages.size()) {
    Guarded(job.target.scene.name, [&job] { job.stages[job.stagesDone](*job.target.holder); });
    ++job.stagesDone;
    // The extra one stands for the finishing step: three stages give 0.25, 0.5 and 0.75, and
    // finishing gives 1.
    job.operation->progress = static_cast<float>(job.stagesDone) / static_cast<float>(job.stages.size() + 1);
    return;
  }

  // Taken off the queue first, because hooks and notices run below and may queue further jobs.
  Job finished = std::move(job);
  jobs_.pop_front();
  *finished.operation = {.progress = 1.f, .isDone = true};
  if (finished.target.holder) {
    FinishLoad(std::move(finished));
  } else {
    Unload(finished.target.scene.name);
  }
}

void SceneList::FinishLoad(Job job) {
  while (job.mode == LoadSceneMode::Single && !loaded.empty()) Unload(loaded.back().scene.name);

  const Scene scene = job.target.scene;
  Node& holder = *job.target.holder;
  loaded.push_back(std::move(job.target));
  if (!active) active = holder;
  // Must come before Refresh, as a holder that is still building keeps its tree inactive.
  holder.building_ = false;
  Lifecycle::Get().Refresh(holder);
  Guarded("a scene's load notice", [&] { onLoaded(scene, job.mode); });
}

// The name is a copy because callers pass one that lives in the very entry erased here. An unknown
// name does nothing.
void SceneList::Unload(std::string name) {
  const auto place = std::ranges::find(loaded, name, [](const Loaded& entry) { return entry.scene.name; });
  if (place == loaded.end()) return;
  // Moved out of the list before Destroy, so hooks no longer find the scene in `loaded`, while the
  // holder itself lives until the notice has been sent.
  const Loaded leaving = std::move(*place);
  loaded.erase(place);
  if (active == leaving.holder.get() && !loaded.empty()) active = *loaded.front().holder;
  Lifecycle::Get().Destroy(*leaving.holder);
  Guarded("a scene's unload notice", [&] { onUnloaded(leaving.scene); });
}

void SceneList::DestroyEverything() {
  // Cleared first, so that no listener hears of the unloads below.
  onUnloaded.Clear();
  while (!loaded.empty()) Unload(loaded.back().scene.name);
  for (const Job& job : std::exchange(jobs_, {})) {
    if (job.target.holder) Lifecycle::Get().Destroy(*job.target.holder);
  }
  // Newest first, since the managers that the rest depend on came first.
  for (const std::vector<Ref<Node>> nodes = lasting_->CopyChildren();
       const Ref<Node>& node : nodes | std::views::reverse) {
    // Destroying one node may already have taken a later one in the copy with it.
    if (node) node->DestroyNow();
  }
  Lifecycle::Get().Destroy(*lasting_);
}

}  // namespace ks::inline engine
