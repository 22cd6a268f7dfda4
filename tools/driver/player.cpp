/*
 * Runs the game in steps of 1/framesPerSecond s, however long they really take. Each frame raises
 * beforeFrame, steps the engine, records its sound and then throws if the log holds an exception.
 * The window and the speakers belong to the player rather than the engine, so they outlive a
 * relaunch. Frames need a launched engine, so none may run after Quit().
 */
#include "driver/player.h"

#include "device/quality/quality_manager.h"
#include "driver/command.h"
#include "engine/audio/audio_files.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"

namespace ks::driver {

Player::Player(PlayerSettings settings) : settings_(std::move(settings)) {
  if (!settings_.listenFile.empty()) {
    auto speakers = AudioDevice::OpenLoopback();
    if (!speakers) throw ScriptFailure(speakers.Message());
    speakers_ = std::move(*speakers);
  }
  Relaunch();
}

void Player::Quit() {
  // The engine goes before the speakers it plays through. With those gone, a second call returns
  // early and cannot overwrite the recording with an empty one.
  engine_.reset();
  if (!speakers_) return;
  speakers_.reset();
  const Pcm pcm{.sampleRate = AudioDevice::kLoopbackRate, .channels = 2, .samples = std::move(heard_)};
  const Result<> written = WriteWholeFile(settings_.listenFile, EncodeWav(pcm));
  if (!written) throw ScriptFailure(written.Message());
}

void Player::Relaunch() {
  // The first launch keeps the caller's launch time; later ones take the current time, read before
  // the old engine is destroyed.
  if (engine_) settings_.launch.engine.launchTime = Time::Now();
  engine_.reset();
  // Counted before launching, since ChooseQuality() runs within it and looks for 1.
  ++launches_;
  auto launched = app::Launch(settings_.launch, [this] { ChooseQuality(); });
  if (!launched) throw ScriptFailure(launched.Message());
  engine_ = std::move(*launched);
}

void Player::ChooseQuality() const {
  QualitySettings::SetLevel(settings_.qualityLevel);
  // Once only, as a player would in the settings: a tier that a script picks there survives its relaunch.
  if (launches_ == 1) Preferences::SetInt(device::QualityManager::kPreferenceKey, settings_.qualityLevel);
}

void Player::RunFrame() {
  beforeFrame();
  Callback draw;
  if (settings_.drawEveryFrame) {
    draw = [&window = GetWindow()] {
      window.Draw();
      window.Finish();
    };
  }
  engine_->RunFrame(1.f / static_cast<float>(settings_.framesPerSecond), draw);
  afterFrame();
  // Clamping keeps a loud sample inside 16 bits: 1.5 becomes 32767, and -1.5 becomes -32767.
  if (speakers_) {
    // A frame's worth at a time, so the sound keeps pace with the fixed clock.
    for (const float sample : speakers_->Capture(1.f / static_cast<float>(settings_.framesPerSecond)))
      heard_.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
  }
  FailOnException();
}

void Player::RunSeconds(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

bool Player::RunUntil(const std::function<bool()>& condition, float timeOut) {
  // The condition is tested once more than frames are run: at 60 frames a second, 0.5 s allows 30
  // frames and 31 tests. A time-out of 0 still tests once.
  for (int frames = FramesIn(timeOut); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame();
  }
  return true;
}

void Player::FailOnException() const {
  const std::optional<std::string> first = Log::FirstException();
  if (!first) return;
  // A run without echo, such as the benchmark's, shows nothing of the log: the failure itself says what it
  // was.
  throw ScriptFailure(Engine::FatalError().value_or("the game caught an exception: " + *first));
}

Bitmap Player::Shoot() {
  GetWindow().Draw();
  return GetWindow().Capture();
}

Window& Player::GetWindow() {
  if (!window_) {
    auto opened = Window::Open({.size = settings_.launch.engine.screenSize, .offscreen = true});
    if (!opened) throw ScriptFailure(opened.Message());
    window_ = std::move(*opened);
  }
  return *window_;
}

}  // namespace ks::driver
