/*
 * Registers a scene with a single stage that first builds the managers and then a screen of
 * buttons to try the dialogs. The toast and the message popup are reached through static calls,
 * while the update dialog is looked up among the built nodes and passed along to its button.
 */
#include "content/managers/data_hub.h"
#include "content/managers/managers.h"
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "engine/scene/scenes.h"
#include "services/store/in_app_update.h"
#include "widgets/popup_message.h"
#include "widgets/ui_toast.h"

namespace ks::content {
namespace {

using namespace theme;
using widgets::PopupMessage;
using widgets::UIToast;

// The answer comes through a callback that writes to a local of this coroutine, so it is read only
// once the awaited check has finished. With no answer it stays false and no dialog shows.
Routine OfferUpdate(Ref<services::InAppUpdate> dialog) {
  bool isAvailable = false;
  co_await dialog->CheckForUpdate([&isAvailable](bool answer) { isAvailable = answer; });
  if (isAvailable) co_await dialog->DOShow({}, false);
}

void AddLaunchers(Node& screen, Ref<services::InAppUpdate> update) {
  Image& sky = Picture(screen, "Sky", "", Fill());
  sky.shadeFrom = Rgba::Hex(0x5f8fd0);
  sky.shadeTo = Rgba::Hex(0x40384a);

  Node& column = Column(screen, "Launchers", Left(60, 0, 380, 560));
  const auto launcher = [&column](const std::string& name, Callback action) {
    SecondaryButton(column, name, ToUpper(name), Sized(380, 96)).button.onClick.Add(std::move(action));
  };
  launcher("Notice", [] { UIToast::ShowNotice("Complete previous level to play"); });
  launcher("Loading", [] { UIToast::ShowLoading("Sending..."); });
  launcher("Message", [] {
    const auto done = [] { UIToast::ShowNotice("Mission left"); };
    PopupMessage::Show("Quit mission", "Do you want to leave this mission and go back to the city?", "Yes",
                       done, "No");
  });
  // A click handler cannot await, so the sky's image hosts the routine. Both references are
  // captured by value, as the handler outlives this function.
  launcher("Store", [update, host = Ref(sky)] { host->StartRoutine(OfferUpdate(update)); });
  AddVersionLabel(screen, Bottom(0, 20, 360, kMinTouchSize));
}

void BuildGallery(Node& scene) {
  // Built in the order listed. The names matter too: the gallery finds the update dialog below by
  // "InAppUpdate", so a new name here has to be changed there as well.
  const std::pair<const char*, void (*)(Node&)> parts[] = {
      {"GameStateManager", BuildGameStateManager},
      {"DataManager", BuildDataManager},
      {"MusicManager", BuildMusicManager},
      {"SoundManager", BuildSoundManager},
      {"DebugMode", BuildDebugMode},
      {"InAppUpdate", BuildInAppUpdate},
      {"UIManager", BuildUIManager},
  };
  for (const auto& [name, build] : parts) build(scene.AddChild(name));

  Node& screen = scene.AddChild("Gallery");
  ScreenCanvas(screen);
  AddLaunchers(screen, scene.FindChild("InAppUpdate")->Get<services::InAppUpdate>());
}

}  // namespace

void RegisterDialogGallery() { Scenes::Register({.name = "dialogs", .stages = {BuildGallery}}); }

}  // namespace ks::content
