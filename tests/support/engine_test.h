#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace ks::test {

/// A fresh engine on a fixed clock, with a temporary data folder and no devices. A test fails if the
/// engine caught an exception that it did not announce with ExpectExceptions.
class EngineTest : public testing::Test {
 public:
  ~EngineTest() override;

 protected:
  EngineTest();

  void RunFrames(int count = 1);
  /// Of real time, rounded to whole frames.
  void RunSeconds(float seconds);
  /// False if `condition` did not come to hold in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeOut = 10.f);
  /// Quits, and launches again on the same data folder.
  void Relaunch();

  /// A component on a node of its own. `adjust` sets its fields before it wakes.
  template <class T>
  T& Spawn(const std::function<void(T&)>& adjust = {}) {
    T* made = nullptr;
    Instantiate("Subject", [&](Node& root) {
      made = &root.Add<T>();
      if (adjust) adjust(*made);
    });
    return *made;
  }

  /// How many log lines contain `text`.
  static int CountLogged(std::string_view text);
  static bool Logged(std::string_view text) { return CountLogged(text) > 0; }
  void ExpectExceptions(int count) { expectedExceptions_ = count; }
  const std::string& DataFolder() const { return dataFolder_.Path(); }

  float frameTime = 1.f / 60.f;

 private:
  TemporaryFolder dataFolder_;
  std::unique_ptr<Engine> engine_;
  int expectedExceptions_ = 0;
};

/// `EXPECT_TRUE(Near(node.Position(), {1, 2, 3}))` prints both when it fails.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace ks::test
