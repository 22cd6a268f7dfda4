/*
 * Starts the game in a fixed order: the engine, the local platform, the content, the sprites, the
 * caller's hook and then the first scene. A fatal error recorded on the way keeps the scene from
 * loading and is returned as the Error; the caller gets the engine only when there is none.
 */
#include "app/launch.h"

#include "content/content.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "platform/local/local_platform.h"

namespace ks::app {
namespace {

/// One sprite may be missed, but without the sheet every screen would be blank rectangles.
void RequireSprites() {
  if (Sprite::LoadAll("Sprites").empty()) throw AssetError("atlases/Sprites.json is missing or empty");
}

}  // namespace

Result<std::unique_ptr<Engine>> Launch(const LaunchSettings& settings, const Callback& beforeFirstScene) {
  auto engine = std::make_unique<Engine>(settings.engine);
  platform::LocalPlatform::Install(settings.platform);
  Guarded("start-up", content::RegisterAll);
  Guarded("start-up", RequireSprites);
  // Runs before the scene names are read, so a scene that the hook registers can be the first one.
  if (beforeFirstScene) beforeFirstScene();

  const std::vector<std::string> scenes = Scenes::RegisteredNames();
  // After a failed start-up the list of scenes may be incomplete, so the fatal error is reported
  // below in place of a missing scene.
  if (!Engine::FatalError() && std::ranges::find(scenes, settings.scene) == scenes.end()) {
    return Error{fmt::format("there is no scene \"{}\"; there are: {}", settings.scene, Join(scenes, ", "))};
  }
  if (!Engine::FatalError()) Scenes::LoadNow(settings.scene);
  // Asked once more because loading the scene can fail as well. Returning an Error also destroys
  // the engine, which is still owned here.
  if (const std::optional<std::string> fatal = Engine::FatalError()) return Error{*fatal};
  return engine;
}

}  // namespace ks::app
