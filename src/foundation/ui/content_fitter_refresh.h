#pragma once

#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace ks::foundation {

/// Lays out everything below it as soon as a label's text changes, rather than at the end of the frame, so
/// that nested layouts can be measured straight away.
class ContentFitterRefresh : public Component {
 public:
  Ref<Text> contentText;  ///< Optional.

  void RefreshContentFitters() { RefreshContentFitter(GetNode().Get<UiRect>()); }
  /// The deepest rectangles first. Nothing for a missing or inactive one.
  static void RefreshContentFitter(Ref<UiRect> rect) {
    if (!rect || !rect->GetNode().IsActiveSelf()) return;
    for (const auto& child : rect->GetNode().Children()) RefreshContentFitter(child->Get<UiRect>());
    if (rect->GetNode().Get<LayoutController>()) Layout::RebuildNow(*rect);
  }

 private:
  void OnEnable() override { RefreshContentFitters(); }
  void OnStart() override {
    if (contentText) contentText->onLayoutDirty.Add(this, &ContentFitterRefresh::RefreshContentFitters);
  }
};

/// The engine has one kind of label, so one class serves for both names.
using ContentFitterLabelRefresh = ContentFitterRefresh;

}  // namespace ks::foundation
