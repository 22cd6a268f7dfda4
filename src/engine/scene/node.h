#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace ks::inline engine {

/// Whether a search looks at nodes that are inactive in the hierarchy. The node it starts on always counts.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays as it is when a node changes its parent.
enum class Keep { WorldPose, LocalPose };

/// An object of a scene: a named pose in a tree, carrying components. Its parent or its scene owns it.
///
/// A component added to an active node wakes inside Add, before its fields can be set. So build trees in
/// a Template or a scene builder, where nothing wakes until all is in place.
class Node final : public Object {
 public:
  /// A new node at the top of the active scene.
  static Node& Create(std::string name, const Pose& pose = {});
  /// The child starts on this node's layer.
  Node& AddChild(std::string name, const Pose& localPose = {});
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);
  void SetLayerRecursively(Layer layer);

  // Life

  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself, and under active parents only.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  /// With everything below it: at the end of this frame, or of the frame `delay` scaled seconds on.
  void Destroy(float delay = 0.f);
  void DestroyNow();
  /// Moves the tree that this node is in out of its scene, so that it outlives scene loads.
  void KeepAcrossScenes();

  // Tree

  /// None at the top of a scene.
  Ref<Node> Parent() const;
  Node& Root();
  /// None makes it a top node of its scene. It becomes the last child.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  /// True for `ancestor` itself too.
  bool IsUnder(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  /// Valid until the children change; to add, move or destroy them while looping, use CopyChildren.
  std::span<const std::unique_ptr<Node>> Children() const { return children_; }
  std::vector<Ref<Node>> CopyChildren() const;
  int SiblingIndex() const;
  /// Clamped, so any large index makes it the last.
  void SetSiblingIndex(int index);
  /// By a path of names such as "Fork/Wheel", active or not.
  Ref<Node> FindChild(std::string_view path) const;
  /// Anywhere below this node, depth first.
  Ref<Node> FindDescendant(std::string_view name, Search search = Search::IncludeInactive) const;
  /// Changes whenever any node is added, moved, re-ordered, switched or destroyed, or gains or loses a
  /// component; caches over the tree compare it.
  static uint32_t TreeVersion();

  // Pose. Writing a rotation normalises it.

  const Pose& LocalPose() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Rotation LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Rotation rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  const Pose& WorldPose() const {
    if (worldStale_) RefreshWorld();
    return world_;
  }
  Vec3 Position() const { return WorldPose().position; }
  Rotation GetRotation() const { return WorldPose().rotation; }
  Vec3 WorldEuler() const { return EulerAngles(GetRotation()); }
  Vec3 WorldScale() const { return WorldPose().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Rotation rotation);
  void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Rotation rotation);
  /// Changes whenever the world pose may have; compare it to skip work for a node that stood still.
  uint32_t PoseVersion() const {
    WorldPose();
    return poseVersion_;
  }

  Vec3 Right() const { return GetRotation() * kRight; }
  Vec3 Up() const { return GetRotation() * kUp; }
  Vec3 Forward() const { return GetRotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return WorldPose().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldPose().InverseTransformPoint(world); }
  Vec3 TransformDirection(Vec3 local) const { return GetRotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(GetRotation()) * world; }

  /// Turns about the node's own axes.
  void RotateLocal(Rotation turn) { SetLocalRotation(local_.rotation * turn); }
  /// Turns about the world's axes.
  void RotateWorld(Rotation turn) { SetRotation(turn * GetRotation()); }
  /// Swings position and rotation about a world axis through `pivot`.
  void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
  /// Does nothing for a target at the node's own position.
  void LookAt(Vec3 target, Vec3 up = kUp);

  // Components. `T` may be a base class or an interface.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::HooksOf<T>());
    return added;
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    AppendAll(found);
    return found;
  }
  /// On this node or the nearest one above it, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (Ref<T> found = node->Get<T>()) return found;
    }
    return {};
  }
  /// On this node or below it, depth first. In a tree that is still being built, or under an inactive
  /// parent, every node is inactive.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found;
    Visit(search, [&found](const Node& node) { return !(found = node.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    Visit(search, [&found](const Node& node) { return node.AppendAll(found), true; });
    return found;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// Calls `visitor(node)` for this node and those below it, depth first, until it returns false. The
  /// visitor must not change the tree.
  template <class Visitor>
  bool Visit(Search search, Visitor&& visitor) const {
    if (!visitor(const_cast<Node&>(*this))) return false;
    for (const auto& child : children_) {
      if ((child->active_ || search == Search::IncludeInactive) && !child->Visit(search, visitor))
        return false;
    }
    return true;
  }

 private:
  friend class Lifecycle;
  friend class SceneList;
  friend class Template;

  Node(std::string name, const Pose& localPose);
  void Attach(std::unique_ptr<Component> component, uint8_t hooks);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& parent, Keep keep);
  void MarkWorldStale();
  void RefreshWorld() const;

  template <class T>
  void AppendAll(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  Pose local_;
  mutable Pose world_;
  mutable uint32_t poseVersion_ = 0;
  mutable bool worldStale_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool building_ = false;  ///< Held inactive while its builder runs.
  bool doomed_ = false;    ///< To be destroyed at the end of this frame.
  bool dying_ = false;     ///< Being destroyed now.
  bool watched_ = false;   ///< A component wants OnMoved.
  Layer layer_ = 0;
  Node* parent_ = nullptr;  ///< Null only for the hidden node that holds a scene.
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace ks::inline engine
