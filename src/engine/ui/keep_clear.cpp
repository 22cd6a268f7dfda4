#include "engine/ui/keep_clear.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/ui/canvas.h"

namespace ks::inline engine {
namespace {

Global<std::vector<KeepClear*>> marked;

}  // namespace

void KeepClear::OnEnable() {
  OnLateUpdate();  // So that a sign drawn before the next update does not show through for a frame.
  marked->push_back(this);
}

void KeepClear::OnDisable() { std::erase(*marked, this); }

void KeepClear::OnLateUpdate() {
  const Rect rect = GetRect().ScreenRect();
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  const float pixels = margin * (canvas ? canvas->ScaleFactor() : 1.f);
  onScreen_ = {rect.x - pixels, rect.y - pixels, rect.width + 2.f * pixels, rect.height + 2.f * pixels};
}

float KeepClear::ClearShare(const Rect& pixels) {
  const float area = pixels.width * pixels.height;
  if (area <= 0.f) return 1.f;
  float covered = 0.f;
  for (const KeepClear* widget : *marked) covered += SharedArea(pixels, widget->onScreen_);
  return std::max(1.f - covered / area, 0.f);
}

}  // namespace ks::inline engine
