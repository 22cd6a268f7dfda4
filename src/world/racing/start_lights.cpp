/*
 * Colours the lamps of the arch enabled last, which `current` holds so that the static Show can
 * reach it.
 */
#include "world/racing/start_lights.h"

namespace ks::world {

void StartLights::Show(int step) {
  if (current) current->Light(step);
}

void StartLights::OnEnable() {
  current = *this;
  Light(-1);
}

void StartLights::OnDisable() {
  // An arch that a newer one has replaced must not clear its successor.
  if (*current == Ref(this)) current = Ref<StartLights>();
}

void StartLights::Light(int step) {
  const int count = static_cast<int>(lamps.size());
  // With four lamps, step 1 lights lamps 0 and 1, and step 3 is GO.
  const bool isGo = step >= count - 1;
  for (int i = 0; i < count; ++i) {
    if (lamps[i]) lamps[i]->mesh = isGo ? goLamp : i <= step ? countLamp : darkLamp;
  }
}

}  // namespace ks::world
