/*
 * Reacts to the graphics tier by switching objects on or off, or by destroying a random share of a
 * group.
 */
#include "device/quality/quality_listener.h"

namespace ks::device {

void QualityListener::OnQualityChanged(Quality quality) {
  const MatchType found = quality < qualitySetting   ? MatchType::Lower
                          : quality > qualitySetting ? MatchType::Higher
                                                     : MatchType::Equal;
  for (const Ref<Node>& object : activeObjects) {
    if (object) object->SetActive(found == matchType);
  }
  if (found == matchType) events();
}

void DestroyOnLowDevice::OnStart() {
  OnQualityChanged(QualityManager::Quality());
  QualityManager::OnQualityChanged->Add(this, &DestroyOnLowDevice::OnQualityChanged);
}

void DestroyOnLowDevice::OnQualityChanged(Quality quality) {
  // Taking the list leaves it empty, so a later tier change finds nothing to thin out.
  std::vector<Ref<Node>> group = std::exchange(gameObjects, {});
  // Low is 0 and gives 0.75, so 7 of 10 props go after truncation. Ultra gives 0, and Unknown (-1)
  // gives 1, which the check below catches.
  const float share = static_cast<float>(static_cast<int>(quality) + 1) * -0.25f + 1.f;
  const int doomed = TruncateToInt(share * static_cast<float>(group.size()));
  if (doomed >= std::ssize(group)) return;  // No tier yet: keep everything.
  Random().Shuffle(group);
  for (int i = 0; i < doomed; ++i) {
    if (group[i]) group[i]->DestroyNow();
  }
}

}  // namespace ks::device
