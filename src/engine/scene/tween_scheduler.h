#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/tween.h"

namespace ks::inline engine {

struct TweenState {
  std::function<void(float)> apply;
  Callback begin;
  Callback onStart;
  Callback onUpdate;
  Callback onComplete;

  Lifetime target;
  Lifetime owner;
  std::string id;
  std::optional<int> numericId;

  float duration = 0.f;
  float delay = 0.f;
  Clock clock = Clock::Scaled;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> easeCurve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;

  double elapsed = 0.0;  ///< The delay included.
  bool started = false;
  bool paused = false;
  bool ended = false;

  bool IsActive() const { return !ended && !target.HasEnded() && !owner.HasEnded(); }
  void Advance(float seconds);
  void Cancel(CancelMode mode);

 private:
  /// Goes to `time` into the animation, and ends the tween if that is its end.
  void Seek(double time, bool withCallbacks);
  float Progress(int loop, float share) const;
};

/// Internal: advances tweens, in the order in which they were made.
class TweenScheduler {
 public:
  static TweenScheduler& Get();

  /// Those on the scaled and the real clock.
  void AdvanceFrame();
  void AdvanceFixedStep();

  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace ks::inline engine
