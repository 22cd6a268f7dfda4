#pragma once

#include <map>
#include <memory>

#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/scene/system.h"

namespace ks::inline engine {

/// The state behind Input, and the raw events that the interface listens to.
class InputSystem final : public System {
 public:
  Signal<PointerEvent> onPointer;
  Signal<std::string_view> onKeyDown;  ///< Repeats too.
  Signal<std::string_view> onText;
  Signal<> onSettled;  ///< After each change of a key, and after the last event of a frame.
  Signal<> onFocusLost;

  std::vector<std::weak_ptr<InputActions>> actions;
  Ref<Object> typist;  ///< The field that has the keyboard.

  /// Whether or not the game may see it.
  bool IsKeyDown(std::string_view key) const;
  bool GameSeesKeys() const { return !typist && !Input::IsBlocked(); }

 private:
  friend class Input;
  friend class Accelerometer;

  struct Key {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };
  struct CaselessOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  void OnPhase(Phase phase) override;
  void OnApplicationPause(bool paused) override;
  void Apply(const KeyEvent& event);
  void Apply(const TextEvent& event) { onText(event.text); }
  void Apply(const PointerEvent& event);
  void Apply(const AccelerometerEvent& event) { sensor_ = event.acceleration; }
  void Apply(const FocusEvent& event);
  void Settle();
  Key VisibleKey(std::string_view key) const;

  std::vector<InputEvent> posted_;
  std::vector<InputEvent> applying_;
  std::map<std::string, Key, CaselessOrder> keys_;
  std::vector<Input::Pointer> pointers_;
  std::vector<Lifetime> blockers_;

  bool sensorEnabled_ = false;
  Vec3 sensor_;
  float keyTilt_ = 0.f;
  std::vector<std::string> tiltLeft_, tiltRight_;  ///< The game's steering keys, once it gives them.
};

}  // namespace ks::inline engine
