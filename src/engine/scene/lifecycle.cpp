/*
 * Takes components through waking, enabling, starting, updating and destruction. Refresh compares
 * the state that the flags call for with the present one and calls the hooks for the difference;
 * newly enabled components wait in unstarted_ until RunStarts puts them on the update lists. Doom
 * only notes what is to go, and Sweep destroys it later and frees the memory. Hooks may call back
 * into this code, so flags change before the hook runs.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"

namespace ks::inline engine {

Global<Lifecycle> Lifecycle::instance_;

void Lifecycle::Report(const Component& component, const std::exception& exception) {
  Log::Exception(exception, fmt::format("{} on \"{}\"", ReadableTypeName(typeid(component).name()),
                                        component.node_->Name()));
}

void Lifecycle::Refresh(Node& node) {
  // A node is active only if its own flag is set and its parent is active. Since dying_ counts as
  // well, Destroy can use this method to disable a whole tree.
  const bool active =
      node.activeSelf_ && !node.building_ && !node.dying_ && (!node.parent_ || node.parent_->active_);
  if (active == node.active_) return;
  ++treeVersion;

  // All flags change before any hook runs, so that hooks see the tree as it will be.
  const size_t first = flipped_.size();
  FlipActive(node, active);
  // A hook that switches other nodes pushes its entries above this mark and removes them again
  // before it returns, so the range from first to end stays intact. The vector may still be
  // reallocated, hence the indices.
  const size_t end = flipped_.size();
  // On deactivation all routines of the tree stop before the first OnDisable.
  for (size_t i = first; i < end && !active; ++i) {
    if (Component* component = flipped_[i].Get()) component->StopAllRoutines();
  }
  for (size_t i = first; i < end; ++i) {
    if (Component* component = flipped_[i].Get()) Refresh(*component);
  }
  flipped_.resize(first);
}

void Lifecycle::FlipActive(Node& node, bool active) {
  node.active_ = active;
  for (const auto& component : node.components_) flipped_.emplace_back(component.get());
  for (const auto& child : node.children_) {
    // A child that is switched off itself was inactive before and stays so, along with everything
    // below it.
    if (child->activeSelf_ && !child->building_ && !child->dying_) FlipActive(*child, active);
  }
}

void Lifecycle::Refresh(Component& component) {
  const Node& node = *component.node_;
  if (node.active_ && !component.woken_) {
    component.woken_ = true;
    Call(component, &Component::OnWake);
  }

  // Worked out after OnWake, which may have disabled the component or deactivated its node.
  const bool shouldRun = node.active_ && component.enabled_ && !component.dying_;
  if (shouldRun == component.running_) return;
  if (!shouldRun) {
    component.running_ = false;
    LeaveUpdates(component);
    Call(component, &Component::OnDisable);
  } else if (component.started_ || !IsDoomed(component)) {
    // A component that is doomed before its first start is never enabled, while one that has
    // started can still be enabled again.
    component.running_ = true;
    if (component.started_) {
      JoinUpdates(component);
    } else {
      unstarted_.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
  }
}

// A node doomed with a delay does not count, because Doom sets the flag only for immediate
// destruction.
bool Lifecycle::IsDoomed(const Component& component) {
  for (const Node* node = component.node_; node; node = node->parent_) {
    if (node->doomed_) return true;
  }
  return component.doomed_;
}

void Lifecycle::NotifyParentChanged(Node& node) {
  for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
    if (component && component->woken_) Call(*component, &Component::OnParentChanged);
  }
}

void Lifecycle::NotifyLayerChanged(Node& node) {
  for (const Ref<Component>& component : node.GetAll<Component>()) {
    if (component && component->woken_) Call(*component, &Component::OnLayerChanged);
  }
}

void Lifecycle::NotifyPause(bool paused) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    if (component) Call(*component, &Component::OnApplicationPause, paused);
  }
}

void Lifecycle::NotifyQuit() {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    if (component) Call(*component, &Component::OnApplicationQuit);
  }
}

void Lifecycle::RunStarts() {
  while (!unstarted_.empty()) {
    // Who starts is settled before the first one does.
    std::erase_if(unstarted_,
                  [](const Ref<Component>& component) { return !component || !component->running_; });
    // An OnStart may enable more components. With two waiting and a third added by the first, this
    // round handles two and the outer loop takes the third, still in the same frame.
    const size_t count = unstarted_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* component = unstarted_[i].Get();
      // A component switched off and on again before its start is listed twice; started_ stops the
      // second entry.
      if (!component || component->started_ || IsDoomed(*component)) continue;
      component->started_ = true;
      // An earlier OnStart may have disabled this one. It still starts, but joins the update lists
      // only when Refresh enables it again.
      if (component->running_) JoinUpdates(*component);
      Call(*component, &Component::OnStart);
    }
    unstarted_.erase(unstarted_.begin(), unstarted_.begin() + static_cast<std::ptrdiff_t>(count));
  }
}

void Lifecycle::JoinUpdates(Component& component) {
  for (int hook = 0; hook < Component::kUpdateHookCount; ++hook) {
    if (!component.Has(static_cast<Component::Hook>(hook))) continue;
    component.updateSlots_[hook] = static_cast<int>(updates_[hook].components.size());
    updates_[hook].components.push_back(&component);
  }
}

void Lifecycle::LeaveUpdates(Component& component) {
  for (int hook = 0; hook < Component::kUpdateHookCount; ++hook) {
    const int slot = std::exchange(component.updateSlots_[hook], -1);
    if (slot < 0) continue;
    // Erasing here would shift the others, making their slots wrong and a running pass skip one.
    updates_[hook].components[slot] = nullptr;
    updates_[hook].hasGaps = true;
  }
}

void Lifecycle::RunUpdates(Component::Hook hook, void (Component::*update)()) {
  std::vector<Component*>& components = updates_[hook].components;
  if (std::exchange(updates_[hook].hasGaps, false)) {
    // Gaps are closed only before a pass, and the slots are then renumbered: in A, gap, C the slot
    // of C goes from 2 to 1.
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->updateSlots_[hook] = static_cast<int>(i);
  }
  // Components that join during the pass lie beyond the count and get their first call in the next
  // one.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) Call(*component, update);
  }
}

void Lifecycle::Doom(Node& node, float delay) {
  if (delay <= 0.f) node.doomed_ = true;
  doomedNodes_.push_back({node, Time::Elapsed() + delay});
}

void Lifecycle::Doom(Component& component) {
  component.doomed_ = true;
  doomedComponents_.emplace_back(component);
}

void Lifecycle::Destroy(Node& node) {
  if (node.dying_) return;
  node.dying_ = true;
  // With dying_ set this deactivates the tree, so every OnDisable comes before the first
  // OnDestroy.
  Refresh(node);
  CallDestroyHooks(node);

  // Lifetimes end only after all the destroy hooks, which can therefore still reach the whole
  // tree. Children moved out by a hook are no longer visited and live on.
  node.Visit(Search::IncludeInactive, [this](Node& dead) {
    // AddChild does the counting, so a holder without a parent was never included.
    if (dead.GetLifetime().IsAlive() && dead.parent_) --nodeCount;
    dead.dying_ = true;
    dead.EndLifetime();
    for (const auto& component : dead.components_) {
      // Only when a hook destroyed the tree in the middle of its deactivation is anything still listed.
      LeaveUpdates(*component);
      component->EndLifetime();
    }
    return true;
  });
  if (node.parent_) graveyard_.push_back(node.Detach());
}

void Lifecycle::CallDestroyHooks(Node& node) {
  // Set on arrival rather than for the whole tree in advance: until its turn comes, a child can
  // still be moved out, whereas MoveUnder refuses a dying node.
  node.dying_ = true;
  for (size_t i = 0; i < node.components_.size(); ++i) CallDestroyHook(*node.components_[i]);
  for (const Ref<Node>& child : node.CopyChildren()) {
    if (child && child->parent_ == &node) CallDestroyHooks(*child);
  }
}

void Lifecycle::CallDestroyHook(Component& component) {
  // Ensures a single OnDestroy, even if the hook destroys its own component or node again.
  if (std::exchange(component.dying_, true)) return;
  component.StopAllRoutines();
  if (!component.woken_) return;
  // Disables a component that is removed alone; in a dying tree this has already happened.
  Refresh(component);
  Call(component, &Component::OnDestroy);
}

void Lifecycle::Destroy(Component& component) {
  CallDestroyHook(component);
  component.EndLifetime();
  auto& siblings = component.node_->components_;
  // Looked up only after the hook, which may have added siblings and so moved the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard_.push_back(std::move(*place));
  siblings.erase(place);
  ++treeVersion;
}

// The graveyard is emptied into a temporary, so a destructor that destroys more fills a fresh
// list. Rounds repeat until one buries nothing.
void Lifecycle::Sweep() {
  // A destroy hook or a destructor may doom more, so go on until nothing is left.
  do {
    for (size_t i = 0; i < doomedNodes_.size(); ++i) {
      // A copy, because hooks inside Destroy may doom further nodes and reallocate the list.
      const Sentence sentence = doomedNodes_[i];
      if (sentence.node && (sentence.node->doomed_ || sentence.time <= Time::Elapsed()))
        Destroy(*sentence.node);
    }
    // Sentences whose delay has not run out keep their place for a later frame.
    std::erase_if(doomedNodes_, [](const Sentence& sentence) { return !sentence.node; });
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
      if (Component* component = doomedComponents_[i].Get()) Destroy(*component);
    }
    doomedComponents_.clear();
  } while (!std::exchange(graveyard_, {}).empty());
}

}  // namespace ks::inline engine
