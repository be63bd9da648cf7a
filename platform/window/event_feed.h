#pragma once

#include <SDL.h>

namespace platform {

// Hands a mouse, touch or key event of `window` on to the input; ignores any other.
void FeedInput(const SDL_Event& event, SDL_Window* window);

}  // namespace platform
