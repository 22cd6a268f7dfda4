/*
 * Watches a rectangle every frame and, when it has moved or changed size, derives orientation and
 * aspect ratio from it. CheckScaleRatio then sets the canvas's width-or-height match and signals
 * one of four screen classes, after which onSizeChanged fires.
 */
#include "foundation/ui/screen_utils.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace ks::foundation {
namespace {

Global<ScreenUtils::UIScreenRect> uiScreenRect;

float ToTwoDecimals(float value) { return ParseFloat(FormatNumber(value, "#0.00")).value_or(0.f); }

bool Same(Vec2 a, Vec2 b) { return LengthSquared(a - b) < Square(kTinyLength); }

}  // namespace

float ScreenUtils::DeviceScreenRatioScale::RatioScale() const {
  return ToTwoDecimals(static_cast<float>(ratio.x) / static_cast<float>(ratio.y));
}

ScreenUtils::UIScreenRect& ScreenUtils::UiScreenRect() { return *uiScreenRect; }

void ScreenUtils::OnStart() {
  if (!uiRectTransform) uiRectTransform = GetNode().GetInChildren<UiRect>();
}

void ScreenUtils::OnLateUpdate() {
  const Rect rect = uiRectTransform->LocalRect();
  if (Same(rect.Size(), uiRect_.Size()) && Same(rect.Min(), uiRect_.Min())) return;
  uiRect_ = rect;
  // An empty rectangle is remembered but not measured, which keeps zero out of the divisions; the
  // next real size differs from it and is measured then.
  if (rect.width > 0.f && rect.height > 0.f) UpdateUIScreenRect();
}

void ScreenUtils::UpdateUIScreenRect() {
  // For 1920 by 1080 the factor is 120, giving 16 by 9. The floor of 1 prevents a division by zero
  // when both sides are 0.
  const int factor = std::max(Factor(Screen::Width(), Screen::Height()), 1);
  *uiScreenRect = {uiRect_.Size(), uiRect_.Min(), Screen::Size() / factor};

  const bool isLandscape = uiRect_.width > uiRect_.height;
  currentOrientation = isLandscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  screenRatio_ = ToTwoDecimals(isLandscape ? uiRect_.width / uiRect_.height : uiRect_.height / uiRect_.width);
  // The ratio in whole ninths, rounded down: 1.78 * 9 = 16.02 gives 16.
  ratio_ = {TruncateToInt(screenRatio_ * 9.f), 9};

  CheckScaleRatio();
  onSizeChanged(uiRect_.Size());
}

void ScreenUtils::CheckScaleRatio() {
  DeviceScreenRatioScale chosen = deviceScreenRatioScales.at(0);
  for (const DeviceScreenRatioScale& entry : deviceScreenRatioScales) {
    // The last entry that is not above the measured ratio wins, hence the rising order. With the
    // default table, 16 passes 12 and 15 but not 18, so the scale is 0.4; anything below 12 keeps
    // the first entry.
    if (entry.ratio.x <= ratio_.x) chosen = entry;
  }
  GetNode().Get<Canvas>()->matchWidthOrHeight = chosen.scale;
  Log::Info("Screen {} scaleRatio {} screenRatio {}", *currentOrientation, chosen.RatioScale(), screenRatio_);

  if (screenRatio_ <= 1.44f) {
    is129(1.12f);
  } else if (screenRatio_ <= 1.79f) {
    is159(1.f);
  } else if (screenRatio_ <= 2.07f) {
    is189(0.95f);
  } else {
    is219(0.9f);
  }
}

}  // namespace ks::foundation
