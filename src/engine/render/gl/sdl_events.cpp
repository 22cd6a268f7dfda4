/*
 * Turns one SDL event into at most one input event, and anything the game has no use for into
 * nullopt. Mouse and finger positions are both reduced to shares of the window, then share one
 * path into pixels.
 */
#include "engine/render/gl/sdl_events.h"

namespace ks::inline engine {

std::optional<InputEvent> gl::Translate(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels) {
  using Kind = PointerEvent::Kind;
  // Cannot clash with a finger, whose id is masked to 0 to 65535.
  constexpr int kMouseId = -1;
  // Shares run from the top left, pixels from the bottom left. A click at (200, 100) in a window
  // of 800 by 400 points and 1600 by 800 pixels has the share (0.25, 0.25) and lands at (400,
  // 600).
  const auto pointer = [&](Kind kind, int id, Vec2 share) {
    return PointerEvent{kind, id, Vec2(share.x, 1.f - share.y) * sizeInPixels};
  };
  const auto mouse = [&](Kind kind, int x, int y) {
    return pointer(kind, kMouseId, Vec2(x, y) / sizeInPoints);
  };
  const auto finger = [&](Kind kind) {
    return pointer(kind, static_cast<int>(event.tfinger.fingerId & 0xffff),
                   {event.tfinger.x, event.tfinger.y});
  };

  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key reports one press, not a stream of them.
      if (event.key.repeat) break;
      return KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Motion counts only as a drag with the left button down.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      return mouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return finger(Kind::Down);
    case SDL_FINGERMOTION: return finger(Kind::Move);
    case SDL_FINGERUP: return finger(Kind::Up);
    case SDL_SENSORUPDATE: {
      // The sensor's axes are those of the upright phone, and it feels the hand that holds it, not gravity.
      const float* force = event.sensor.data;
      // Turning the screen half round negates both axes in its plane but not the one through it. A
      // phone at rest on its back gives about (0, 0, -1) either way.
      const float turn = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.f : 1.f;
      return AccelerometerEvent{Vec3(force[1] * turn, -force[0] * turn, -force[2]) / SDL_STANDARD_GRAVITY};
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace ks::inline engine
