/*
 * Holds the current graphics tier and passes changes on to the engine, the preferences, the
 * settings row and the listeners. Waking restores a saved tier or derives one from the phone's
 * memory, and the buttons move it one step or derive it again. These paths meet in SetQuality,
 * which ignores a tier that is already current.
 */
#include "device/quality/quality_manager.h"

#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/phone.h"
#include "platform/services.h"

namespace ks::device {
namespace {

constexpr int kHighestTier = static_cast<int>(Quality::Ultra);

// Out-of-range numbers land on the nearest end: -1 becomes Low and 9 becomes Ultra.
Quality TierAt(int number) { return static_cast<Quality>(Clamp(number, 0, kHighestTier)); }

Quality TierFor(const platform::Phone& phone) {
  // Android phones report about twice the graphics memory for the same power.
  const int graphicsStep = phone.IsAndroid() ? 1024 : 512;
  const int system = phone.SystemMemoryMb();
  const int graphics = phone.GraphicsMemoryMb();
  // The upper tiers need both amounts, while Low needs just one to fall short. With 6000 MB of
  // system and 1500 MB of graphics memory, an Android phone gets Normal (1500 is not above 2048)
  // and another gets High (1500 is above 1024).
  if (system > 8192 && graphics > 4 * graphicsStep) return Quality::Ultra;
  if (system > 4096 && graphics > 2 * graphicsStep) return Quality::High;
  if (system <= 2048 || graphics <= graphicsStep) return Quality::Low;
  return Quality::Normal;
}

}  // namespace

void QualityManager::OnWake() {
  instance = this;
  const int stored = Preferences::GetInt(kPreferenceKey, -1);
  if (stored < 0) {
    // SetQuality saves the detected tier, so later launches take the branch below instead of
    // measuring again.
    AutoCheckQuality();
  } else {
    SetQuality(TierAt(stored));
  }
}

void QualityManager::OnStart() {
  if (next) next->onClick.Add(this, &QualityManager::Next);
  if (prev) prev->onClick.Add(this, &QualityManager::Prev);
  if (reset) reset->onClick.Add(this, &QualityManager::Reset);
}

int QualityManager::QualityInt() { return Clamp(static_cast<int>(Quality()), 0, kHighestTier); }

void QualityManager::SetQuality(device::Quality quality) {
  // The tier is replaced before anything else runs, so QualityInt() and listeners below already
  // read the new one. It starts as Unknown, so the first real tier counts as a change.
  if (std::exchange(*quality_, quality) == quality) return;
  Guarded("QualityManager", [quality] {
    QualitySettings::SetLevel(static_cast<int>(quality));
    Preferences::SetInt(kPreferenceKey, QualityInt());
    Preferences::Save();
    const QualitySettings& settings = QualitySettings::Current();
    Log::Info("OnQualityChanged --> DPIFactor: {} antiAliasing {} getQualityLevel: {}",
              QualitySettings::ResolutionScale(), settings.antiAliasing, QualitySettings::Level());
    if (instance) instance->UpdateStatus();
    (*OnQualityChanged)(quality);
  });
}

void QualityManager::AutoCheckQuality() {
  const platform::Phone& phone = platform::Get().Phone();
  SetQuality(TierFor(phone));
  const QualitySettings& settings = QualitySettings::Current();
  Log::Info(
      "AutoCheckQuality --> DPIFactor: {} systemMemorySize {} graphicsMemorySize {} antiAliasing {} "
      "getQualityLevel: {} Quality: {}",
      QualitySettings::ResolutionScale(), phone.SystemMemoryMb(), phone.GraphicsMemoryMb(),
      settings.antiAliasing, QualitySettings::Level(), Quality());
}

void QualityManager::Next() {
  // From Ultra, 4 is clamped back to 3 and SetQuality returns early.
  SetQuality(TierAt(static_cast<int>(Quality()) + 1));
  UpdateStatus();
}

void QualityManager::Prev() {
  SetQuality(TierAt(static_cast<int>(Quality()) - 1));
  UpdateStatus();
}

void QualityManager::UpdateStatus() {
  if (status) status->SetText(ToUpper(ToText(Quality())));
  // The buttons are disabled at the ends: prev on Low, next on Ultra. Unknown counts as 0 here.
  if (prev) prev->SetInteractable(QualityInt() > 0);
  if (next) next->SetInteractable(QualityInt() < kHighestTier);
}

}  // namespace ks::device
