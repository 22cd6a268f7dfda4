#pragma once

#include <functional>
#include <utility>

#include "engine/core/enum.h"
#include "foundation/ad_kinds.h"

namespace ks::ads {

using foundation::AdEvent;
using foundation::AdType;
using foundation::IsFullScreen;
using foundation::IsInterstitialLike;
using foundation::IsRewarded;

KS_ENUM(AdMediation, NONE = 0, IRON = 1, MAX = 2, ADMOB = 4);

KS_ENUM(BannerPos, None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter);

/// Hears what became of a request, often more than once, and with the format that was really shown. It can
/// outlive the screen that asked: capture a Ref and test it. May be empty.
using AdCallback = std::function<void(AdEvent, AdType)>;

/// Calls an optional callback.
template <class... Parameters, class... Args>
void Answer(const std::function<void(Parameters...)>& callback, Args&&... args) {
  // A copy, since the call may replace the original.
  if (const auto copy = callback) copy(std::forward<Args>(args)...);
}

/// The same, and forgets it. It is forgotten first, so that the callback may make a new request.
template <class... Parameters, class... Args>
void AnswerOnce(std::function<void(Parameters...)>& callback, Args&&... args) {
  Answer(std::exchange(callback, {}), std::forward<Args>(args)...);
}

}  // namespace ks::ads
