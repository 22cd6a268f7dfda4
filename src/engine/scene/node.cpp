/*
 * Keeps the tree of nodes: each parent owns its children, and changes that concern hooks are
 * handed to Lifecycle. Above the topmost nodes sit holders, which have no parent themselves;
 * Parent and Root hide them, so game code sees a top node as having none. Moving a node always
 * goes through Detach, which hands over ownership for a moment.
 */
#include "engine/scene/node.h"

#include "engine/core/assert.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"

namespace ks::inline engine {

Node::Node(std::string name, const Pose& localPose)
    : local_{localPose.position, Normalized(localPose.rotation), localPose.scale}, name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, const Pose& pose) {
  return SceneList::Get().ActiveHolder().AddChild(std::move(name), pose);
}

Node& Node::AddChild(std::string name, const Pose& localPose) {
  Node& child = *children_.emplace_back(new Node(std::move(name), localPose));
  child.parent_ = this;
  // Can be copied without a Refresh, since a new node has no components to wake.
  child.active_ = active_;
  child.layer_ = layer_;
  ++Lifecycle::Get().nodeCount;
  ++Lifecycle::Get().treeVersion;
  return child;
}

void Node::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
  component->node_ = this;
  component->hooks_ = hooks;
  watched_ |= component->Has(Component::kMoved);
  ++Lifecycle::Get().treeVersion;
  // Comes last, because it may wake and enable the component at once, and that needs its node and
  // its hook bits.
  Lifecycle::Get().Refresh(*components_.emplace_back(std::move(component)));
}

void Node::SetLayer(Layer layer) {
  KS_ASSERT(layer >= 0 && layer < 32);
  if (std::exchange(layer_, layer) != layer) Lifecycle::Get().NotifyLayerChanged(*this);
}

void Node::SetLayerRecursively(Layer layer) {
  SetLayer(layer);
  for (const auto& child : children_) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
  // Under an inactive parent Refresh finds no difference, so the flag waits until the parent is
  // activated.
  if (std::exchange(activeSelf_, active) != active) Lifecycle::Get().Refresh(*this);
}

void Node::Destroy(float delay) { Lifecycle::Get().Doom(*this, delay); }

void Node::DestroyNow() { Lifecycle::Get().Destroy(*this); }

void Node::KeepAcrossScenes() {
  Node& lasting = SceneList::Get().LastingHolder();
  if (Root().parent_ != &lasting) Root().MoveUnder(lasting, Keep::LocalPose);
}

Ref<Node> Node::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

Node& Node::Root() {
  // Stops one step below the holder: with holder, A and B in a line, the root of B is A.
  Node* node = this;
  while (node->parent_ && node->parent_->parent_) node = node->parent_;
  return *node;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (dying_) return;
  // Without a parent the node becomes a top node in the holder it is already under.
  if (parent) return MoveUnder(*parent, keep);
  // What is rescued from a scene that is being unloaded needs another home.
  Node& holder = *Root().parent_;
  MoveUnder(holder.dying_ ? SceneList::Get().ActiveHolder() : holder, keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
  // Moving a node below itself would cut the tree loose in a ring that owns itself.
  KS_ASSERT(!parent.IsUnder(*this));
  if (dying_ || parent_ == &parent) return;
  // Has to be worked out while the node still hangs in its old place, on which its world pose
  // depends.
  if (keep == Keep::WorldPose) local_ = parent.WorldPose().ToLocal(WorldPose());
  parent.children_.push_back(Detach());
  parent_ = &parent;
  MarkWorldStale();
  Lifecycle::Get().NotifyParentChanged(*this);
  // The new parent may differ in activity, so waking, enabling or disabling follows, after the
  // OnParentChanged hooks.
  Lifecycle::Get().Refresh(*this);
}

// The caller must keep the result and set parent_ again, or the node is freed with all below it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  ++Lifecycle::Get().treeVersion;
  return self;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Node& Node::Child(int index) const {
  KS_ASSERT(index >= 0 && index < ChildCount());
  return *children_[index];
}

std::vector<Ref<Node>> Node::CopyChildren() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  KS_ASSERT(parent_);
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  KS_ASSERT(parent_);
  Node& parent = *parent_;
  index = Clamp(index, 0, parent.ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<Node> self = Detach();
  // The index means the final place, counted without the node itself: moving A to 2 in A, B, C
  // leaves B, C and inserts A at the end.
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  parent_ = &parent;
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return *child;
    // If the rest of the path fails here, the search goes on to siblings of the same name: with
    // two children "arm", "arm/hand" is found even if only the second has a hand.
    if (Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view name, Search search) const {
  Ref<Node> found;
  Visit(search, [&](Node& node) {
    // The starting node is visited too but does not count as its own descendant.
    if (&node != this && node.name_ == name) found = node;
    return !found;
  });
  return found;
}

// Grows when nodes are added, detached or change activity and when components come or go; a change
// of layer alone leaves it as it is.
uint32_t Node::TreeVersion() { return Lifecycle::Get().treeVersion; }

}  // namespace ks::inline engine
