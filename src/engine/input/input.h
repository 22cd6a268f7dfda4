#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace ks::inline engine {

/// Keys and fingers as of this frame. Key names are those of KeyEvent, in any letter case.
class Input {
 public:
  struct Pointer {
    int id = 0;
    Vec2 position;
  };

  /// For the host. The event takes effect at the start of the next frame.
  static void Post(InputEvent event);

  // These read false while the game's input is blocked or a text field has the keyboard.
  static bool IsKeyHeld(std::string_view key);
  static bool WasKeyPressed(std::string_view key);
  static bool IsAnyKeyHeld(std::span<const std::string> keys);

  /// The fingers that are down, oldest first; none while blocked.
  static std::span<const Pointer> Pointers();

  /// Hides keys, fingers and tilt from the game while `owner` lives, or until Unblock. Widgets still get
  /// fingers; Canvas::takesAllInput does both.
  static void Block(AnyObject owner);
  static void Unblock(AnyObject owner);
  static bool IsBlocked();
};

/// Without a real sensor, the tilt keys lean it.
class Accelerometer {
 public:
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  /// In g; zero while it is disabled.
  static Vec3 Acceleration();
  /// A and Left, D and Right unless set.
  static void SetTiltKeys(std::vector<std::string> left, std::vector<std::string> right);
};

}  // namespace ks::inline engine
