/*
 * Works out how much of a screen rectangle the marked widgets leave clear. Enabled widgets stand
 * in one shared list. ClearShare has each of them measure itself at most once a frame, then adds
 * up the overlaps, weighted by opacity.
 */
#include "engine/ui/keep_clear.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace ks::inline engine {
namespace {

Global<std::vector<KeepClear*>> marked;

/// How much of the node the groups on it and above it let show. As in drawing, a group switched off fades
/// nothing.
float GroupOpacity(const Node& node) {
  const auto own = [](const Node& at) {
    const Ref<CanvasGroup> group = at.Get<CanvasGroup>();
    return group && group->IsEnabled() ? Clamp01(group->alpha) : 1.f;
  };
  float opacity = own(node);
  for (Ref<Node> at = node.Parent(); at; at = at->Parent()) opacity *= own(*at);
  return opacity;
}

}  // namespace

void KeepClear::OnEnable() {
  // Forces a new measurement even when the widget goes off and on within one frame.
  measuredFrame_ = -1;
  marked->push_back(this);
}

void KeepClear::OnDisable() { std::erase(*marked, this); }

void KeepClear::MeasureOnce() {
  if (measuredFrame_ == Time::FrameCount()) return;
  measuredFrame_ = Time::FrameCount();
  const Rect rect = GetRect().ScreenRect();
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  const float pixels = margin * (canvas ? canvas->ScaleFactor() : 1.f);
  onScreen_ = {rect.x - pixels, rect.y - pixels, rect.width + 2.f * pixels, rect.height + 2.f * pixels};
  opacity_ = GroupOpacity(GetNode());
}

float KeepClear::ClearShare(const Rect& pixels) {
  const float area = pixels.width * pixels.height;
  // An empty rectangle counts as clear, which also keeps the division below from zero.
  if (area <= 0.f) return 1.f;
  float covered = 0.f;
  for (KeepClear* widget : *marked) {
    widget->MeasureOnce();
    // A widget at opacity 0.5 over half the rectangle covers 0.25 of it.
    covered += SharedArea(pixels, widget->onScreen_) * widget->opacity_;
  }
  return std::max(1.f - covered / area, 0.f);
}

}  // namespace ks::inline engine
