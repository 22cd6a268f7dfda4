#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace ks::inline engine {

struct RoutineRun;

/// What a routine can wait for, besides another routine.
struct Wait {
  enum class Kind { NextFrame, FixedStep, EndOfFrame, Seconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  float seconds = 0.f;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// Until just after the next physics step.
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Of scaled time, and at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// A routine that has been started. Another routine can wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  std::weak_ptr<RoutineRun> run_;
};

/// Work that spans frames: a coroutine that Component::StartRoutine runs, or that another routine awaits.
///
/// Take arguments by value, and never make a capturing lambda a routine: its captures die before it does.
/// An awaited routine runs as part of its caller, and what it throws reaches the caller. When a routine
/// is a member of an Object that is destroyed meanwhile, the whole chain stops.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Suspension {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const noexcept {}
  };
  struct Call {
    promise_type* caller = nullptr;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const;
  };

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit promise_type(Self& self, Args&...) : subject(self.GetLifetime()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    Suspension await_transform(Wait wait);
    Suspension await_transform(const RoutineHandle& other);
    Call await_transform(Routine&& inner);

    Lifetime subject;
    RoutineRun* run = nullptr;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// False for a default-made routine, which ends as soon as it is started.
  explicit operator bool() const { return static_cast<bool>(frame_); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Tests `condition` now and then once a frame, and ends when it holds.
Routine WaitUntil(std::function<bool()> condition);

}  // namespace ks::inline engine
