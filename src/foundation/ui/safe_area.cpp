/*
 * Turns the screen's safe area into anchors for one panel. Refresh runs at start and in every late
 * update but applies the area only after a change of size, while ForceRefresh skips that test and
 * reaches just the panel held in `instance`.
 */
#include "foundation/ui/safe_area.h"

#include "engine/scene/screen.h"
#include "engine/ui/ui_rect.h"
#include "foundation/framework/debug_flag.h"

namespace ks::foundation {
namespace {

constexpr float kLeftMarginAnchor = 0.035f;
constexpr float kRightMarginAnchor = 0.975f;

}  // namespace

void SafeArea::OnWake() {
  panel_ = GetNode().Get<UiRect>();
  if (!panel_) {
    Log::Error("Cannot apply safe area - no UI rectangle found on {}", GetNode().Name());
    return GetNode().Destroy();
  }
  instance = this;
}

void SafeArea::Refresh() {
  // The exchange stores the new size while handing back the old one for the comparison.
  if (std::exchange(lastScreenSize_, Screen::Size()) != Screen::Size()) ApplySafeArea(GetSafeArea());
}

void SafeArea::ForceRefresh() {
  if (instance) instance->ApplySafeArea(GetSafeArea());
}

Rect SafeArea::GetSafeArea() { return Screen::SafeArea(); }

void SafeArea::ApplySafeArea(Rect area) {
  if (!panel_) return;
  lastSafeArea_ = area;
  const Vec2 screen = Screen::Size();
  // An axis that does not conform spans the full screen, so its anchors become 0 and 1 and the
  // fixed margins below leave it alone.
  if (!ConformX) area = {0.f, area.y, screen.x, area.height};
  if (!ConformY) area = {area.x, 0.f, area.width, screen.y};

  if (screen.x >= 1.f && screen.y >= 1.f) {
    Vec2 min = area.Min() / screen;
    Vec2 max = area.Max() / screen;
    // On a screen 2000 wide, an area starting at x = 100 gives 0.05, which is replaced by 0.035;
    // one starting at 0 stays at 0.
    if (min.x > 0.f) min.x = kLeftMarginAnchor;
    if (max.x < 1.f) max.x = kRightMarginAnchor;
    if (std::min({min.x, min.y, max.x, max.y}) >= 0.f) panel_->SetAnchors(min, max);
  }

  if (Logging || DebugFlag::IsOn()) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
              GetNode().Name(), area.x, area.y, area.width, area.height, Screen::Width(), Screen::Height());
  }
}

}  // namespace ks::foundation
