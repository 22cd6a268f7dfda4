#pragma once

#include <span>
#include <vector>

#include "engine/ui/affine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace ks::inline engine {

/// An active interface node, with where and how it shows at this moment.
struct Widget {
  Node* node = nullptr;
  int parent = -1;
  Canvas* canvas = nullptr;  ///< The nearest.
  UiRect* rect = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Selectable* selectable = nullptr;
  Component* handler = nullptr;

  Affine toScreen;
  Rect clip;
  float alpha = 1.f;
  float worldDistance = 0.f;  ///< 0 on a screen canvas.
  bool blocksRaycasts = true;

  Rect ScreenRect() const { return toScreen.Around(rect->LocalRect()); }
  bool IsVisible() const;
  bool StopsFingerAt(Vec2 pixel) const;
};

/// The nodes of all enabled canvases as one flat list, for drawing and for hit tests.
class WidgetTree {
 public:
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  std::span<Canvas* const> Canvases() const { return canvases_; }

  /// From the bottom to the top. Valid until the next call, or until nodes change.
  std::span<const Widget* const> Survey();
  Ref<Node> NodeAt(Vec2 pixel);

 private:
  void Gather(Node& node, int parent);
  void Place(Widget& widget) const;

  std::vector<Canvas*> canvases_;
  std::vector<Widget> widgets_;
  std::vector<const Widget*> order_;
  std::optional<uint32_t> gatheredVersion_;
};

}  // namespace ks::inline engine
