/*
 * Asks the ad's status at each update whether the advert counts as drawn; if so it fades in over
 * the skeleton, and if not it goes at once.
 */
#include "content/ads/native_ad_reveal.h"

namespace ks::content {

using foundation::AdEvent;

bool NativeAdReveal::IsDrawn(AdEvent status) {
  switch (status) {
    case AdEvent::Show:
    case AdEvent::ShowFailed:
    case AdEvent::ShowSuccess:
    case AdEvent::Click:
    case AdEvent::LoadNotAvaiable: return true;
    default: return false;
  }
}

// Sets both faces to the present status without waiting for the next update.
void NativeAdReveal::OnEnable() { OnUpdate(); }

void NativeAdReveal::OnUpdate() {
  const bool drawn = ad && IsDrawn(ad->Status());
  advert->alpha = drawn ? MoveTowards(advert->alpha, 1.f, Time::RealDelta() / fadeTime) : 0.f;
  // Nothing that cannot be seen takes a finger.
  advert->interactable = advert->blocksRaycasts = drawn;
  // The skeleton stays until the fade ends, to stand behind the half-clear advert.
  const bool outlined = advert->alpha < 1.f;
  if (skeleton->IsActiveSelf() != outlined) skeleton->SetActive(outlined);
}

}  // namespace ks::content
