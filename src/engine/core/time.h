#pragma once

#include "engine/core/date_time.h"

namespace ks::inline engine {

/// The running engine's clocks, in seconds. They advance once a frame, never within one.
class Time {
 public:
  static constexpr float kMaxFrameTime = 1.f / 3.f;
  static constexpr float kDefaultFixedDelta = 0.02f;
  static constexpr float kMinFixedDelta = 0.002f;

  /// The scaled length of this frame; during a physics step, the length of that step.
  static float Delta() { return state_.inFixedStep ? state_.fixedDelta : state_.delta; }
  static float RealDelta() { return state_.realDelta; }
  /// Scaled time since launch; during a physics step, the physics clock.
  static float Elapsed() {
    return static_cast<float>(state_.inFixedStep ? state_.fixedElapsed : state_.elapsed);
  }
  static float RealElapsed() { return static_cast<float>(state_.realElapsed); }
  static int FrameCount() { return state_.frameCount; }

  static float Scale() { return state_.scale; }
  /// Takes effect with the next frame. Negative values count as 0.
  static void SetScale(float scale);

  static float FixedDelta() { return state_.fixedDelta; }
  static void SetFixedDelta(float seconds);
  static bool InFixedStep() { return state_.inFixedStep; }
  /// How far this frame lies past the last physics step, as a share of a step.
  static float FixedBlend();

  /// Frames a second that the window may show at most; 0 or less for no cap.
  static int FrameCap() { return state_.frameCap; }
  static void SetFrameCap(int framesPerSecond) { state_.frameCap = framesPerSecond; }

  /// While held, the scaled and real clocks stand still and frames go on, as under a full-screen ad.
  static void SetHeld(bool held) { state_.held = held; }
  static bool IsHeld() { return state_.held; }
  /// The clock that never stops: not while held, nor in the background.
  static double PlatformElapsed() { return state_.platformElapsed; }
  static float PlatformDelta() { return state_.platformDelta; }

  /// The wall clock, in local time.
  static DateTime Now();

 private:
  friend class Engine;
  friend class RoutineScheduler;
  friend class CallScheduler;

  struct State {
    double elapsed = 0.0;
    double realElapsed = 0.0;
    double fixedElapsed = 0.0;
    double platformElapsed = 0.0;
    float delta = 0.f;
    float realDelta = 0.f;
    float platformDelta = 0.f;
    float fixedDelta = kDefaultFixedDelta;
    float scale = 1.f;
    int frameCount = 0;
    int frameCap = 0;
    bool inFixedStep = false;
    bool held = false;
    DateTime launchTime;  ///< Zero to follow the device's clock.
  };

  static void BeginFrame(float seconds);
  /// Moves the physics clock on by one step, if this frame has time left for it.
  static bool TakeFixedStep();

  static State state_;
};

}  // namespace ks::inline engine
