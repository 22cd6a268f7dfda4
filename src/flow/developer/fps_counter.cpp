/*
 * Turns each frame's duration into a rate, keeps the last 30 rates in a ring and shows their mean
 * through strings built once on waking.
 */
#include "flow/developer/fps_counter.h"

#include <numeric>

#include "engine/ui/text.h"

namespace ks::flow {

void FPSCounter::OnWake() {
  for (int rate = 0; rate < kCacheNumbersAmount; ++rate)
    cachedNumberStrings_.push_back(fmt::format("FPS: {}", rate));
  // This last string, at index 300, serves every mean from there up.
  cachedNumberStrings_.push_back(fmt::format("FPS: > {}", kCacheNumbersAmount));
}

float FPSCounter::FrameTime() {
  constexpr float kNewestWeight = 0.2f;
  if (DeltaType == DeltaTimeType::Unscaled) return Time::RealDelta();
  // The first positive delta is taken whole. After that 0.010 followed by 0.020 gives 0.012, and a
  // delta of zero leaves the last value standing.
  if (Time::Delta() > 0.f)
    smoothDelta_ = smoothDelta_ > 0.f ? Lerp(smoothDelta_, Time::Delta(), kNewestWeight) : Time::Delta();
  return smoothDelta_;
}

void FPSCounter::OnUpdate() {
  // The clocks stand still under an ad.
  const float frameTime = FrameTime();
  // Without a duration there is no rate, and the division below would be by zero.
  if (frameTime <= 0.f) return;
  frameRateSamples_[averageCounter_] = RoundToInt(1.f / frameTime);
  averageCounter_ = (averageCounter_ + 1) % kAverageFromAmount;
  const float sum = std::accumulate(frameRateSamples_.begin(), frameRateSamples_.end(), 0.f,
                                    [](float total, int rate) { return total + static_cast<float>(rate); });
  currentAveraged_ = RoundToInt(sum / kAverageFromAmount);
  if (currentAveraged_ < 0) {
    Text->SetText("FPS: < 0");
  } else {
    Text->SetText(cachedNumberStrings_[std::min(currentAveraged_, kCacheNumbersAmount)]);
  }
}

}  // namespace ks::flow
