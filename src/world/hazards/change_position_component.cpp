/*
 * Moves its node to one of several places on start and remembers the index in a static map, from
 * which the next start with the same key chooses.
 */
#include "world/hazards/change_position_component.h"

namespace ks::world {

int ChangePositionComponent::GetIndex(int firstIndex) const {
  const auto saved = savedindexs_->find(indexKey);
  if (saved == savedindexs_->end()) return firstIndex;
  if (change == ChangeType::Random) return IsValidLocation() ? GetRandomIndex() : firstIndex;
  // With three places, a saved 1 gives 2, and a saved 2 wraps to 0.
  return IsValidLocation() ? GetSequence(saved->second) : saved->second;
}

void ChangePositionComponent::DoSetPosition(int index) {
  if (!IsValidLocation()) return;
  index = Clamp(index, 0, Count() - 1);
  GetNode().SetPositionAndRotation(localtions[index].position, localtions[index].rotation);
  (*savedindexs_)[indexKey] = index;
}

}  // namespace ks::world
