/*
 * Gathers the registration of every content area in a single function, so that the engine can find
 * resources and scenes by name later on. Most areas bring a function that registers their own
 * things, and RegisterAll just calls it.
 */
#include "content/content.h"

#include "content/ads/ads_content.h"
#include "content/bikes/bike_model.h"
#include "content/bikes/riding_bike.h"
#include "content/city/city.h"
#include "content/garage/garage_content.h"
#include "content/levels/levels.h"
#include "content/managers/managers.h"
#include "content/physics_setup.h"
#include "content/racing/racing.h"
#include "content/racing/roster.h"
#include "content/riders/riders.h"
#include "content/scenes/scenes.h"
#include "content/screens/shared_screens.h"
#include "content/studio/studio.h"
#include "content/theme/gallery.h"
#include "content/thumbnails.h"
#include "content/world/showcase.h"
#include "content/yard/yard.h"
#include "engine/audio/audio_clip.h"

namespace ks::content {

void RegisterAll() {
  // One line for each area, in no particular order.
  AudioClip::AddBakedLoader();
  theme::RegisterTheme();
  RegisterManagers();
  RegisterAds();
  RegisterScenes();
  RegisterRiders();
  RegisterBikeTextures();
  RegisterBikes();
  RegisterThumbnails();
  // This scene and the three passed to Scenes::Register below are registered directly here, so a
  // new scene of that kind needs its own line.
  Scenes::Register(StudioScene());
  RegisterDialogGallery();
  Scenes::Register(CarouselScene());
  Scenes::Register(YardScene());
  Scenes::Register(ObjectsScene());
  city::RegisterCity();
  RegisterLevels();
  RegisterRaces();
  RegisterRoster();
  SetUpPhysicsLayers();
}

}  // namespace ks::content
