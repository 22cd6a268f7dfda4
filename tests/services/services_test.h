/*
 * Shared base for the service tests: it spawns the analytics bridge, runs routines to their end,
 * and gives access to the local platform's settings and recorded events. Tests change the settings
 * first and then start the service, which reads them as it runs.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/local/local_analytics.h"
#include "platform/local/local_platform.h"
#include "services/analytics/firebase_manager.h"
#include "support/game_data_test.h"

namespace ks::services {

/// Loaded game data and an analytics bridge that has not been started yet.
class ServicesTest : public test::GameDataTest {
 protected:
  ServicesTest() { Spawn<FirebaseManager>(); }

  void Relaunch() {
    GameDataTest::Relaunch();
    // The manager from the constructor belongs to the previous launch, so each launch spawns its
    // own.
    Spawn<FirebaseManager>();
  }
  void Finish(Routine routine) {
    const RoutineHandle handle = Hub().StartRoutine(std::move(routine));
    // A routine that does not finish fails here, but the assertion leaves only this function and
    // the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
  }
  void StartAnalytics() { Finish(FirebaseManager::DoCheckStatus({}, 2.5f)); }

  static platform::LocalSettings& Platform() { return platform::LocalPlatform::Current().settings; }
  static platform::LocalAnalytics& Sink() { return platform::LocalPlatform::Current().Sink(); }
};

}  // namespace ks::services
