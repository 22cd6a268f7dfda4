#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::flow {

/// Shows the frame rate, averaged over the last frames.
class FPSCounter : public Component {
 public:
  enum class DeltaTimeType { Smooth, Unscaled };

  Ref<engine::Text> Text;
  DeltaTimeType DeltaType = DeltaTimeType::Smooth;  ///< Smooth follows the time scale.

 private:
  static constexpr int kCacheNumbersAmount = 300;
  static constexpr int kAverageFromAmount = 30;

  void OnWake() override;
  void OnUpdate() override;
  float FrameTime();

  std::vector<std::string> cachedNumberStrings_;
  std::array<int, kAverageFromAmount> frameRateSamples_{};
  int averageCounter_ = 0;
  int currentAveraged_ = 0;
  float smoothDelta_ = 0.f;
};

}  // namespace ks::flow
