#pragma once

#include "data/authoring/authored_data.h"
#include "data/currency_manager.h"
#include "foundation/state/game_state_manager.h"
#include "support/engine_test.h"

namespace ks::test {

/// Starts what the game has once its splash has loaded: the state manager, the hub with the shipped
/// catalogues and the data folder's save, and a currency manager without counters. `adjust` sees the hub
/// before it loads.
inline void LoadGameData(const std::function<void(data::DataManager&)>& adjust = {}) {
  Node::Create("GameStateManager").Add<foundation::GameStateManager>();
  auto& hub = Node::Create("DataManager").Add<data::DataManager>();
  data::ReadAuthoredData(hub);
  if (adjust) adjust(hub);
  hub.StartRoutine(hub.Load());
  Node& wallet = Node::Create("CurrencyManager");
  wallet.KeepAcrossScenes();
  wallet.Add<data::CurrencyManager>();
}

/// An engine on its first launch, with the game data loaded.
class GameDataTest : public EngineTest {
 protected:
  GameDataTest() { LoadGameData(); }

  /// Quits, which saves, and loads again.
  void Relaunch(const std::function<void(data::DataManager&)>& adjust = {}) {
    EngineTest::Relaunch();
    LoadGameData(adjust);
  }

  static data::DataManager& Hub() { return **data::DataManager::instance; }
  static data::GameConfig& Config() { return *data::DataManager::GameConfig(); }
  static data::UserData& User() { return *data::DataManager::UserData(); }
  static data::VehicleDatas& Bikes() { return *data::DataManager::VehicleDatas(); }
  static data::StageDatas& Stages() { return *data::DataManager::StageDatas(); }
};

}  // namespace ks::test
