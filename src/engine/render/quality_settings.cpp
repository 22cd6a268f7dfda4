/*
 * Holds the running level and resolution scale, and looks levels up in a constant table. Levels
 * are clamped when set and again when looked up, so `Of(7)` gives the last row and `Of(-1)` the
 * first.
 */
#include "engine/render/quality_settings.h"

#include "engine/core/global.h"
#include "engine/core/scalar.h"

namespace ks::inline engine {
namespace {

// Rows are indexed by level. A field left out keeps its default from the struct, so the first row
// has no sharp shadows or lamps.
constexpr QualitySettings kTiers[QualitySettings::kLevels] = {
    {.detailRange = 0.6f},
    {.shadowDistance = 22,
     .shadowResolution = 1024,
     .antiAliasing = 1,
     .detailRange = 0.8f,
     .surfaceGrain = true},
    {.shadowDistance = 34, .shadowResolution = 1536, .antiAliasing = 1, .lamps = 2, .surfaceGrain = true},
    {.shadowDistance = 50,
     .shadowResolution = 2048,
     .softShadows = true,
     .antiAliasing = 4,
     .lamps = 4,
     .detailRange = 1.4f,
     .surfaceGrain = true},
};

Global<int> currentLevel{1};
Global<float> resolutionScale{1.f};

}  // namespace

int QualitySettings::Level() { return *currentLevel; }
void QualitySettings::SetLevel(int level) { currentLevel = Clamp(level, 0, kLevels - 1); }
const QualitySettings& QualitySettings::Of(int level) { return kTiers[Clamp(level, 0, kLevels - 1)]; }

float QualitySettings::ResolutionScale() { return *resolutionScale; }
void QualitySettings::SetResolutionScale(float scale) { resolutionScale = Clamp(scale, 0.25f, 1.f); }

}  // namespace ks::inline engine
