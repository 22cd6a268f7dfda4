#pragma once

#include <memory>

#include "engine/render/window.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

namespace ks::test {

/// Comes before the engine, so that the window outlives what was drawn in it.
struct Display {
  std::unique_ptr<Window> window;
};

/// A fresh engine that draws into an offscreen window of the given size, which is the screen's.
class WindowTest : protected Display, public EngineTest {
 protected:
  explicit WindowTest(Vec2i size) : size_(size) {}

  /// A test that adds to it calls it first, and stops if `HasFatalFailure()`.
  void SetUp() override {
    auto opened = Window::Open({.size = size_, .offscreen = true});
    ASSERT_TRUE(opened) << opened.Message();
    window = std::move(*opened);
    Screen::SetSize(size_);
  }

 private:
  Vec2i size_;
};

}  // namespace ks::test
