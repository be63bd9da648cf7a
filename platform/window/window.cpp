#include "platform/window/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/painter.h"
#include "platform/window/event_feed.h"

namespace platform {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

// Spaces frames a sixtieth of a second apart.
class Pacer {
 public:
  // Returns the seconds that the coming frame stands for: exactly one period, unless the last one was far too slow.
  float WaitForFrame() {
    _due += kPeriod;
    const Clock::duration late = Clock::now() - _due;
    if (late < kPeriod) {
      std::this_thread::sleep_until(_due);
      return 1.0f / Time::kFrameRate;
    }
    _due += late;
    return std::chrono::duration<float>(kPeriod + late).count();
  }

  void Restart() { _due = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kPeriod = Clock::duration(std::chrono::seconds(1)) / Time::kFrameRate;

  Clock::time_point _due = Clock::now();
};

}  // namespace

class Window::State {
 public:
  State(const char* title, const Options& options)
      : _context(options.fullscreen ? gl::Context::Kind::Fullscreen : gl::Context::Kind::Window, title, options.width,
                 options.height) {
    SDL_SetWindowMinimumSize(_context.Handle(), kMinWidth, kMinHeight);
    // Waiting for a display that is slower than the game would slow the game.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_context.Handle()), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= Time::kFrameRate - 1 ? 1 : 0);
  }

  void Run(Engine& engine) {
    Pacer pacer;
    while (!_closed && !Device::IsQuitting()) {
      SDL_Event event;
      if (_hidden) {
        if (SDL_WaitEvent(&event) != 0) Handle(event, engine);
        pacer.Restart();
        continue;
      }
      const float seconds = pacer.WaitForFrame();
      while (SDL_PollEvent(&event) != 0) Handle(event, engine);
      if (_hidden) continue;
      MeasureScreen();
      engine.Step(seconds, [this] { Present(); });
    }
  }

  void Present() {
    _painter.Paint(0);
    SDL_GL_SwapWindow(_context.Handle());
  }

 private:
  void MeasureScreen() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_context.Handle(), &width, &height);
    if (width > 0 && height > 0 && Vec2(width, height) != Screen::Size()) Screen::Resize(width, height);
  }

  void Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) _closed = true;
    if (event.type != SDL_WINDOWEVENT) return FeedInput(event, _context.Handle());
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::CancelPointers();
    // A drag would leap, since the world has moved under the pointer.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      InputFeed::CancelPointers();
      MeasureScreen();
    }

    const bool hidden = (SDL_GetWindowFlags(_context.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (std::exchange(_hidden, hidden) != hidden) engine.SetPaused(hidden);
  }

  gl::Context _context;
  gl::Painter _painter;
  bool _hidden = false;
  bool _closed = false;
};

Window::Window(const char* title, const Options& options) {
  // The input tells the two devices apart itself. A child's first tap should count, even on an unfocused window.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  _state = std::make_unique<State>(title, options);
}

Window::~Window() = default;

void Window::Run(Engine& engine) { _state->Run(engine); }
void Window::Present() { _state->Present(); }

}  // namespace platform
