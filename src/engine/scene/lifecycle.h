#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// Internal: takes components through wake, enable, start, update, disable and destroy.
class Lifecycle {
 public:
  static Lifecycle& Get() { return *instance_; }

  /// Brings a tree in line with its active flags, waking, enabling or disabling what changed.
  void Refresh(Node& node);
  void Refresh(Component& component);
  void NotifyParentChanged(Node& node);
  void NotifyLayerChanged(Node& node);
  void NotifyPause(bool paused);
  void NotifyQuit();

  void RunStarts();
  void RunFixedUpdates() { RunUpdates(Component::kFixedUpdate, &Component::OnFixedUpdate); }
  void RunUpdates() { RunUpdates(Component::kUpdate, &Component::OnUpdate); }
  void RunLateUpdates() { RunUpdates(Component::kLateUpdate, &Component::OnLateUpdate); }

  void Doom(Node& node, float delay);
  void Doom(Component& component);
  void Destroy(Node& node);
  /// Destroys what is doomed, and frees what is destroyed.
  void Sweep();

  /// Runs one hook inside an exception boundary that names the component.
  template <class Hook, class... Args>
  static void Call(Component& component, Hook hook, Args&&... args) {
    try {
      (component.*hook)(std::forward<Args>(args)...);
    } catch (const std::exception& exception) {
      Report(component, exception);
    }
  }
  static void Report(const Component& component, const std::exception& exception);

  uint32_t treeVersion = 0;
  int nodeCount = 0;

 private:
  /// In the order of joining. Leaving makes a gap, so that a hook may switch any component mid-pass.
  struct UpdateList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };
  struct Sentence {
    Ref<Node> node;
    float time = 0.f;
  };

  static bool IsDoomed(const Component& component);
  void FlipActive(Node& node, bool active);
  void RunUpdates(Component::Hook hook, void (Component::*update)());
  void JoinUpdates(Component& component);
  void LeaveUpdates(Component& component);
  void CallDestroyHooks(Node& node);
  void CallDestroyHook(Component& component);
  void Destroy(Component& component);

  static Global<Lifecycle> instance_;

  std::array<UpdateList, Component::kUpdateHookCount> updates_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> flipped_;  ///< A stack, since a hook may switch further nodes.
  std::vector<Sentence> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  /// Memory outlives handles until the frame's end, as a hook of the dead may still be running.
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace ks::inline engine
