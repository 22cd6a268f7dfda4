#pragma once

#include "content/content.h"
#include "content/scenes/scenes.h"
#include "data/hub/data_manager.h"
#include "flow/splash/ads_splash.h"
#include "foundation/state/game_state_manager.h"
#include "platform/local/local_platform.h"
#include "support/engine_test.h"

namespace ks::test {

/// The real game, with all its scenes and content.
class WholeGameTest : public EngineTest {
 protected:
  /// Through the splash into free ride. Without a network there are no ads.
  [[nodiscard]] bool Launch(platform::Reachability network = platform::Reachability::None) {
    platform::LocalSettings phone;
    phone.network = network;
    phone.consent.required = false;
    platform::LocalPlatform::Install(phone);
    content::RegisterAll();
    Scenes::LoadNow(content::kSplashScene);
    return RunUntil([] { return !*flow::AdsSplash::IsShowing; }, 120.f) && Reach(foundation::GameState::Play);
  }

  [[nodiscard]] bool Reach(foundation::GameState state) {
    return RunUntil([state] { return foundation::GameStateManager::CurrentState() == state; }, 20.f);
  }
  static int Cash() { return data::DataManager::UserData()->TotalSoftCurrency(); }
};

}  // namespace ks::test
