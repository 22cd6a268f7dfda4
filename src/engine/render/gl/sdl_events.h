#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input_event.h"

namespace ks::inline engine {
namespace gl {

/// What an event of the window means to the game, if anything. The mouse counts in points and the game
/// in pixels, which differ on a dense display.
std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels);

}  // namespace gl
}  // namespace ks::inline engine
