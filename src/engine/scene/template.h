#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace ks::inline engine {

/// Where a new instance goes. Position and rotation are in the world; what is left out stays as the
/// template authored it, relative to the parent.
struct Placement {
  Ref<Node> parent;  ///< None for the top of the active scene.
  std::optional<Vec3> position;
  std::optional<Rotation> rotation;
  bool active = true;  ///< False keeps the instance asleep, whatever the template says.
};

/// A recipe for a tree of nodes: a function that builds a fresh one under the root that it is given.
/// Its components wake when it has returned, so references inside the tree are plain assignments.
class Template {
 public:
  using Builder = std::function<void(Node& root)>;

  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  /// Also the name that each instance starts with.
  const std::string& Name() const { return name_; }
  /// `adjust` runs after the builder and before anything wakes. If either throws, nothing is left behind.
  Node& Instantiate(const Placement& placement = {}, const Builder& adjust = {}) const;

 private:
  std::string name_;
  Builder builder_;
};

/// Templates are shared, and told apart by identity.
using TemplateRef = std::shared_ptr<Template>;

TemplateRef MakeTemplate(std::string name, Template::Builder builder);
/// Throws for a missing template.
Node& Instantiate(const TemplateRef& source, const Placement& placement = {});
/// Builds one tree without keeping a template.
Node& Instantiate(std::string name, Template::Builder builder, const Placement& placement = {});

}  // namespace ks::inline engine
