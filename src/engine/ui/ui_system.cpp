/*
 * Connects the interface to input events, the layout phase and the filling of draw lists. Pointer
 * events go straight to the router, and drawing paints the tree's survey in its order, after
 * layout has fitted the canvases.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace ks::inline engine {

UiSystem::UiSystem() {
  InputSystem& input = UseSystem<InputSystem>();
  input.onPointer.Add(this, [this](PointerEvent event) { router.Route(event); });
  input.onSettled.Add(this, [this] { router.Refresh(); });
  input.onFocusLost.Add(this, [this] { router.LiftAll(); });
  DrawList::OnFill().Add(this, [this](DrawList* list) { Draw(*list); });
}

void UiSystem::OnPhase(Phase phase) {
  if (phase != Phase::Layout) return;
  // Canvases come first, so that layouts made dirty by a new canvas size are rebuilt in the same
  // phase.
  for (Canvas* canvas : tree.Canvases()) canvas->FitScreen();
  Guarded("interface layout", Layout::RebuildDirty);
}

void UiSystem::Draw(DrawList& list) {
  Painter painter(list);
  const auto widgets = tree.Survey();
  // Tints get a pass of their own because a selectable may colour a graphic that comes earlier in
  // the survey than itself.
  for (const Widget* widget : widgets) {
    if (widget->selectable) widget->selectable->ApplyTint();
  }
  for (const Widget* widget : widgets) {
    if (!widget->graphic || !widget->graphic->IsEnabled() || !widget->IsVisible()) continue;
    const Rgba color = widget->graphic->color * widget->graphic->tint;
    if (color.a <= 0.f) continue;
    painter.Begin(widget->toScreen, widget->clip, color.WithAlpha(color.a * widget->alpha));
    Guarded("drawing a widget", [&] { widget->graphic->Paint(painter); });
  }
}

}  // namespace ks::inline engine
