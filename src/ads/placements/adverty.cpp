/*
 * Makes the waking component the shared instance and offers a start routine that only waits, frame
 * by frame, until the game data is loaded.
 */
#include "ads/placements/adverty.h"

#include "data/hub/data_manager.h"

namespace ks::ads {

void AdvertyHelper::OnWake() { instance = *this; }

Routine AdvertyHelper::DOInit() {
  if (!instance || IsInit) co_return;
  while (!data::DataManager::IsLoaded()) co_await NextFrame();
}

}  // namespace ks::ads
