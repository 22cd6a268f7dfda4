#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::garage {

/// A row of equal cells that scrolls sideways.
struct Strip {
  Ref<ScrollView> scrollRect;
  Ref<Node> contentView;
  Ref<GridLayout> gridLayout;   ///< Optional; gives the pitch.
  float gridItemWidth = 200.f;  ///< From one cell to the next.

  void MeasurePitch();
  /// Stops the row, and keeps fingers from moving it.
  void Hold() const;
  /// Glides a held row until that cell is at its start, then lets it go and runs `onDone`.
  void GlideTo(int index, Callback onDone, float leastTime = 0.25f) const;
};

/// Fades and shrinks the cells of a strip beyond two markers. It measures in world units.
struct EdgeEffect {
  Ref<Node> startTransform;
  Ref<Node> endTransform;
  float minScale = 0.8f;

  void FadeAtEdges(Node& cell, CanvasGroup& group, Node& content) const;
};

}  // namespace ks::garage
