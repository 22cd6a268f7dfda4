#include "data/hub/data_manager.h"
#include "driver/command.h"
#include "engine/scene/scenes.h"
#include "foundation/state/game_state_manager.h"
#include "hud/end_game/ui_end_game.h"
#include "hud/end_game/ui_result.h"
#include "hud/end_game/ui_revice.h"

namespace ks::driver {
namespace {

using data::DataManager;

/// `runs N` sets the profile's count of started runs, so that a script can reach what a first run shows.
const Command kRuns("runs", [](Player&, const Arguments& arguments) {
  if (!DataManager::UserData()) throw ScriptFailure("no profile is loaded");
  DataManager::UserData()->SetTotalPlay(static_cast<int64_t>(arguments.Number(0)));
});

/// `revive`, on a shown end-of-run screen, puts the revive offer in place of the result with revives allowed,
/// as a lost run would if the game offered them; declining it goes back to the garage.
const Command kRevive("revive", [](Player&, const Arguments&) {
  const Ref<hud::UIEndGame> end = Scenes::Find<hud::UIEndGame>();
  if (!end || !end->uiRevice || !DataManager::GameConfig()) throw ScriptFailure("no end-of-run screen shows");
  DataManager::GameConfig()->reviceType = foundation::CurrencyType::Ad;
  if (end->uiResult) end->uiResult->GetNode().SetActive(false);
  const Ref<hud::UIRevice> revive = end->uiRevice;
  revive->Show([] { foundation::GameStateManager::Main(); });
});

}  // namespace
}  // namespace ks::driver
