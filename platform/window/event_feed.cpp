/*
 * Translates SDL events into calls on InputFeed. Mouse and finger positions arrive in different
 * units, and both leave as screen pixels counted from the bottom left. Keys give only the back key
 * and two editing characters; other typed text comes through SDL's text events.
 */
#include "platform/window/event_feed.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace platform {
namespace {

// SDL counts from the top left, and in points, of which one may be several pixels.
Vec2 MousePoint(SDL_Window* window, int x, int y) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  const Vec2 scale(Screen::Size().x / std::max(width, 1), Screen::Size().y / std::max(height, 1));
  // In a window of 800 by 600 points on a screen of 1600 by 1200 pixels, the mouse at (200, 100)
  // becomes (200, 500) and then (400, 1000).
  return Vec2(x, height - y) * scale;
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  // A laptop's touch pad moves the mouse; its fingers are not on the picture.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto id = static_cast<int>(finger.fingerId);
  // SDL gives fingers as shares of the window from 0 to 1, so the window's size in points is not
  // needed.
  const Vec2 point = Vec2(finger.x, 1 - finger.y) * Screen::Size();
  if (finger.type == SDL_FINGERDOWN) InputFeed::FingerDown(id, point);
  if (finger.type == SDL_FINGERMOTION) InputFeed::FingerMove(id, point);
  if (finger.type == SDL_FINGERUP) InputFeed::FingerUp(id);
}

void FeedKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool down = key.state == SDL_PRESSED;
  // A held back key counts once, whereas a held backspace goes on deleting, since the next check
  // lets repeats through.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0) InputFeed::BackKey(down);
  // SDL's text events do not carry backspace or return, so they are typed here as characters.
  if (down && code == SDLK_BACKSPACE) InputFeed::Type("\b");
  if (down && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) InputFeed::Type("\n");
}

}  // namespace

void FeedInput(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_MOUSEMOTION: InputFeed::MouseMove(MousePoint(window, event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      InputFeed::MouseButton(event.button.state == SDL_PRESSED, MousePoint(window, event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
    default: break;
  }
}

}  // namespace platform
