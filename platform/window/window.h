#pragma once

#include <memory>

#include "platform/engine/options.h"

namespace platform {

class Engine;

// The game's real window: it feeds the mouse, the touch screen and the keys to an engine, and shows its frames.
class Window {
 public:
  // Throws a std::runtime_error with one clear line when there is no display or no OpenGL.
  Window(const char* title, const Options& options);
  ~Window();

  // Sixty frames a second, whatever the display's rate, until the window is closed or the game quits. While the
  // window is minimised the game is paused.
  void Run(Engine& engine);

  // Paints the running scene and shows it.
  void Present();

 private:
  class State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
