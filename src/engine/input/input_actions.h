#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace ks::inline engine {

/// A named thing that keys do.
class InputAction {
 public:
  /// One key for a button; a pair, of which either may be empty, for an axis.
  struct Binding {
    std::string positive;
    std::string negative;
    float min = -1.f;
    bool positiveWins = false;  ///< Otherwise the two keys cancel out.
  };

  std::string name;
  std::vector<Binding> bindings;
  bool followsHeldPointer = false;  ///< Its value is a place on the screen; see PointerValue.
  bool checksInitialState = false;  ///< Whether a key that is already held on enabling performs it.

  /// Runs the method whenever the action is performed. Attaching it twice attaches it once.
  template <class Owner, class Method>
  void Attach(Owner* owner, Method method) {
    if (!performed_.Contains(owner, method)) performed_.Add(owner, method);
  }
  template <class Owner, class Method>
  void Detach(Owner* owner, Method method) {
    performed_.Remove(owner, method);
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Of the binding that is pushed furthest; 0 while disabled.
  float Value() const;
  /// Where the mouse is while its button is down, in pixels; otherwise zero.
  Vec2 PointerValue() const;

 private:
  friend class InputActions;
  void Poll();

  Signal<> performed_;
  float lastValue_ = 0.f;
  bool enabled_ = false;
};

struct InputActionMap {
  std::string name;
  std::deque<InputAction> actions;

  /// Throws an AssetError for an unknown name.
  InputAction& operator[](std::string_view action);
  void SetEnabled(bool enabled);
};

/// Action maps, all disabled at first, that work for as long as they are kept.
///
///     {"Vehicle": {"Jump":  {"type": "Button", "bindings": ["J"]},
///                  "Steer": {"type": "Value", "bindings": [{"negative": "A", "positive": "D"}]}}}
///
/// A pair may also set "min" and "positiveWins". The binding "HoldAndDrag" is the mouse, not a key.
class InputActions {
 public:
  /// Throws a JsonError; use it as the reader of Assets::RequireJson.
  static std::shared_ptr<InputActions> FromJson(const Json& json);

  /// Throws an AssetError for an unknown name.
  InputActionMap& operator[](std::string_view map);
  void SetEnabled(bool enabled);
  /// The engine does this after every key event.
  void Poll();

 private:
  std::deque<InputActionMap> maps_;
};

}  // namespace ks::inline engine
