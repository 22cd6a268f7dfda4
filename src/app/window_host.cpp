/*
 * Drives the engine from a real window. In each turn of the loop the window's events and size go
 * in, the engine advances by the measured time, and the draw callback shows the result. A close or
 * quit request ends the loop normally, while a fatal error is returned to the caller.
 */
#include "app/window_host.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/rumble.h"
#include "engine/render/screen_capture.h"

namespace ks::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kBackgroundFrameCap = 10;

void WaitOutFrame(SteadyClock::time_point start, int frameCap) {
  // A cap of 10 ends the wait 100 ms after the frame's start, its work included. Zero or less
  // means no wait.
  if (frameCap > 0)
    std::this_thread::sleep_until(start + std::chrono::nanoseconds(std::chrono::seconds(1)) / frameCap);
}

}  // namespace

Result<> PlayInWindow(Window& window, LaunchSettings settings) {
  const Result<std::unique_ptr<AudioDevice>> speakers = AudioDevice::Open();
  // Missing sound is only logged; a failed launch ends the call.
  if (!speakers) Log::Warning("Playing without sound: {}", speakers.Message());

  settings.engine.screenSize = window.Size();
  const Result<std::unique_ptr<Engine>> launched = Launch(settings);
  if (!launched) return launched.GetError();
  Engine& engine = **launched;
  Rumble::onPlay->Add([&window](float strength, float seconds) { window.Rumble(strength, seconds); });
  ScreenCapture::screen = [&window] {
    window.Draw();
    return window.Capture();
  };
  ScreenCapture::camera = [&window](const Camera& camera) { return window.Capture(camera); };

  const Callback draw = [&window] {
    window.Draw();
    window.Present();
  };
  std::vector<InputEvent> events;
  for (auto last = SteadyClock::now(); !window.WasAskedToClose() && !engine.IsQuitRequested();) {
    window.Poll(events);
    for (InputEvent& event : events) Input::Post(std::move(event));
    Screen::SetSize(window.Size());
    engine.SetPaused(window.IsMinimised());

    const auto now = SteadyClock::now();
    // The exchange leaves `now` in `last` and yields the old value, so the step also covers the
    // previous wait.
    engine.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), draw);
    if (const std::optional<std::string> fatal = Engine::FatalError()) return Error{*fatal};
    WaitOutFrame(now, engine.IsPaused() ? kBackgroundFrameCap : Time::FrameCap());
  }
  return {};
}

}  // namespace ks::app
