#pragma once

#include "data/currency_manager.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_query.h"
#include "garage/offers/popup_select_ftue.h"
#include "garage/screen/popup_garage.h"
#include "support/whole_game_test.h"

namespace ks::garage {

using data::CurrencyManager;
using data::DataManager;
using foundation::GameState;
using foundation::GameStateManager;

/// The real game, with the ways into its garage and to its widgets.
class GarageTest : public test::WholeGameTest {
 protected:
  /// From a launch, with the first-run offer behind the player.
  [[nodiscard]] bool LaunchToGarage() { return Launch() && EnterGarage(); }
  [[nodiscard]] bool EnterGarage() {
    PopupSelectFTUE::SetIsShowed(true);
    GameStateManager::Main();
    const bool isOpen = RunUntil([] { return Visible("Customize"); }, 20.f);
    RunSeconds(2.5f);
    return isOpen;
  }

  /// Also works a button that is scrolled out of view or on its way out, and takes no time.
  static void Click(std::string_view name) {
    for (const Ref<Button>& button : (*PopupGarage::instance)->GetNode().Root().GetAllInChildren<Button>()) {
      if (button->GetNode().Name() == name) return button->Click();
    }
    ADD_FAILURE() << "no button " << name;
  }
  /// And waits for the panels to settle.
  void Tap(std::string_view name) {
    Click(name);
    RunSeconds(0.6f);
  }

  static bool Visible(std::string_view name) { return UiQuery::Find(name).has_value(); }
  static std::string TextOf(std::string_view name) { return UiQuery::Find(name).value_or(WidgetInfo()).text; }

  static data::VehicleDatas& Bikes() { return *DataManager::VehicleDatas(); }
  static data::VehicleBase& Bike(std::string_view id) { return *Bikes().TryGetById(id); }
  static data::UserData& User() { return *DataManager::UserData(); }
  static PopupGarage& Garage() { return **PopupGarage::instance; }
  static UIListViewController& List() { return *Garage().listController; }
};

}  // namespace ks::garage
