#pragma once

#include "engine/scene/system.h"
#include "engine/ui/pointer_router.h"

namespace ks::inline engine {

class DrawList;

/// Ties the interface into the frame: input, then layout, then drawing.
class UiSystem final : public System, public Object {
 public:
  UiSystem();

  WidgetTree tree;
  PointerRouter router{tree};

 private:
  void OnPhase(Phase phase) override;
  void Draw(DrawList& list);
};

}  // namespace ks::inline engine
