/*
 * Shows a banner as an overlay and reports its loading, clicks and payments. Load, hiding,
 * destroying and moving change a few flags and the anchor, then Refresh brings the view in line
 * with them. Each appearance starts its own chain of payments, which ends when the banner goes.
 * Pending answers and clicks hold a shared pointer, so the banner must be owned by one.
 */
#include "platform/local/local_banner.h"

#include "engine/ui/ui.h"
#include "platform/local/ad_look.h"
#include "platform/local/pump.h"

namespace ks::platform {
namespace {

constexpr float kFirstPayment = 1.f;
constexpr float kPaymentInterval = 45.f;

/// Keeps its rectangle on the safe area as the window changes.
class SafeFrame : public UiComponent {
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const Rect safe = Screen::SafeArea();
    const Vec2 min = Vec2{safe.x, safe.y} / Vec2(Screen::Size());
    const Vec2 max = min + Vec2{safe.width, safe.height} / Vec2(Screen::Size());
    // Touches the layout only when the safe area or the window has changed. A safe area from x 100
    // to 900 in a window 1000 wide gives anchors 0.1 and 0.9.
    if (min == GetRect().AnchorMin() && max == GetRect().AnchorMax()) return;
    GetRect().SetAnchors(min, max);
    GetRect().SetOffsets(Vec2{0.f}, Vec2{0.f});
  }
};

}  // namespace

LocalBanner::LocalBanner(AdServer& server, std::string unitId, AdSize size, AdPosition position)
    : server_(server),
      order_{size == kMediumRectangleSize ? AdFormat::MediumRectangle : AdFormat::Banner, std::move(unitId)},
      size_(size) {
  // Nothing is loaded yet, so Refresh draws nothing here. Drawing and paying must wait until a
  // shared pointer owns the banner.
  SetPosition(position);
}

void LocalBanner::Load(const AdRequest&) {
  if (!isDestroyed_)
    server_.Load(order_, [self = shared_from_this()](const auto& error) { self->OnAnswer(error); });
}

void LocalBanner::OnAnswer(const std::optional<LoadAdError>& error) {
  if (isDestroyed_) return;
  if (error) return onLoadFailed(*error);
  // On a first load the listener runs before the flag is set, so a Hide or Destroy from inside it
  // keeps the view from ever appearing.
  onLoaded();
  isLoaded_ = true;
  Refresh();
}

void LocalBanner::SetHidden(bool isHidden) {
  isHidden_ = isHidden;
  Refresh();
}

void LocalBanner::Destroy() {
  isDestroyed_ = true;
  Refresh();
}

void LocalBanner::SetPosition(AdPosition position) {
  anchor_ = {0.5f, position == AdPosition::Top ? 1.f : position == AdPosition::Bottom ? 0.f : 0.5f};
  Refresh();
}

void LocalBanner::SetPosition(Vec2i topLeft) {
  const Rect safe = Screen::SafeArea();
  const Vec2 screen = Vec2{1.f, safe.height / safe.width} * static_cast<float>(kLocalSafeWidth);
  // At least 1, so a banner as large as the screen does not divide by zero. On a 1280 by 640
  // screen a 320 by 50 banner has room for 960 by 590, and a left of 480 becomes a share of 0.5.
  const Vec2 room = glm::max(screen - Vec2(size_.width, size_.height), 1.f);
  const Vec2 share = glm::clamp(Vec2(topLeft) / room, 0.f, 1.f);
  anchor_ = {share.x, 1.f - share.y};
  Refresh();
}

void LocalBanner::Refresh() {
  const bool isVisible = isLoaded_ && !isHidden_ && !isDestroyed_;
  if (isVisible != static_cast<bool>(view_)) {
    ++appearances_;
    CloseOverlay(std::exchange(view_, nullptr));
    if (!isVisible) return;
    view_ = OpenOverlay(ToText(order_.format) + "Overlay", Overlay::Banner,
                        [this](Node& canvas) { Draw(canvas); });
    PayAfter(kFirstPayment);
  }
  if (!isVisible) return;
  box_->SetAnchors(anchor_, anchor_);
  // The pivot equals the anchor, so the banner touches the edge from inside: at y 1 its top meets
  // the top of the safe area.
  box_->SetPivot(anchor_);
  box_->SetAnchoredPosition(Vec2{0.f});
}

void LocalBanner::Draw(Node& canvas) {
  Node& frame = canvas.AddChild("SafeFrame");
  frame.Add<UiRect>();
  frame.Add<SafeFrame>();
  Node& box = frame.AddChild(ToText(order_.format) + "Ad");
  box_ = box.Add<UiRect>();
  box_->SetSizeDelta(Vec2(size_.width, size_.height) * AdLook::kCanvasUnits);
  box.Add<Button>().onClick.Add(this, [this] {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): takes the captured pointer for null, with no path.
    Pump::After(this, 0.f, [self = shared_from_this()] { self->onClicked(); });
  });
  if (const auto look = AdLook::Find()) look->DrawBanner(box, order_.format, server_.NextSerial());
}

void LocalBanner::PayAfter(float seconds) {
  Pump::After(this, seconds, [this, appearance = appearances_] {
    if (appearance != appearances_) return;
    // The next payment is booked before the listener runs, so an exception there does not end the
    // chain.
    PayAfter(kPaymentInterval);
    shared_from_this()->onPaid(AdServer::ValueOf(order_.format));
  });
}

}  // namespace ks::platform
