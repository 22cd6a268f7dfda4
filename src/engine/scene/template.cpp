/*
 * Builds a tree of nodes while its root is marked as under construction, then hands it to
 * Lifecycle in one step. Both free Instantiate functions end in Template::Instantiate.
 */
#include "engine/scene/template.h"

#include "engine/core/assert.h"
#include "engine/scene/lifecycle.h"

namespace ks::inline engine {

Node& Template::Instantiate(const Placement& placement, const Builder& adjust) const {
  Node& root = placement.parent ? placement.parent->AddChild(name_) : Node::Create(name_);
  root.building_ = true;
  root.active_ = false;
  try {
    builder_(root);
    // The builder has run and the parent is set, so the placement overrides what the template
    // authored. `adjust` comes last and can override both.
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    if (!placement.active) root.SetActive(false);
    if (adjust) adjust(root);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  root.building_ = false;
  Lifecycle::Get().Refresh(root);
  return root;
}

TemplateRef MakeTemplate(std::string name, Template::Builder builder) {
  return std::make_shared<Template>(std::move(name), std::move(builder));
}

Node& Instantiate(const TemplateRef& source, const Placement& placement) {
  KS_ASSERT(source != nullptr);
  return source->Instantiate(placement);
}

Node& Instantiate(std::string name, Template::Builder builder, const Placement& placement) {
  // The temporary template ends with this statement, but the nodes stay.
  return Template(std::move(name), std::move(builder)).Instantiate(placement);
}

}  // namespace ks::inline engine
