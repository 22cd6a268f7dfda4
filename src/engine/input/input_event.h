#pragma once

#include <string>
#include <variant>

#include "engine/core/vector.h"

/// What a host tells the engine: the window makes these from the device, the driver from a script.
namespace ks::inline engine {

struct KeyEvent {
  std::string key;  ///< The name of the key's place on a US keyboard: "W", "Space", "Left Shift", "Keypad 9".
  bool down = false;
};

struct TextEvent {
  std::string text;
};

/// A finger, or the mouse while its button is down.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;
  Vec2 position;  ///< Pixels from the lower left corner of the screen.
};

struct AccelerometerEvent {
  Vec3 acceleration;  ///< In g, along the screen's axes; x is positive when its right edge dips.
};

/// Losing focus lifts every finger and key.
struct FocusEvent {
  bool focused = true;
};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, AccelerometerEvent, FocusEvent>;

}  // namespace ks::inline engine
