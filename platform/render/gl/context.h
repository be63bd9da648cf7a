#pragma once

#include <SDL.h>

namespace platform::gl {

// An SDL window with a current OpenGL ES 3 context. Everything else of this folder must be gone before it is.
class Context {
 public:
  enum class Kind { Window, Fullscreen, Offscreen };

  // Throws a std::runtime_error with one clear line when there is no display or no OpenGL.
  Context(Kind kind, const char* title, int width, int height);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { Close(); }

  SDL_Window* Handle() const { return _window; }

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

}  // namespace platform::gl
