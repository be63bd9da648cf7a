/*
 * Keeps the picture's size in one shared record that Resize replaces whole. Both sides start at 0,
 * so check before dividing by them.
 */
#include "platform/core/screen.h"

#include "platform/core/service.h"

namespace platform {
namespace {

struct ScreenSize {
  int width = 0, height = 0;
};

}  // namespace

int Screen::Width() { return Service<ScreenSize>().width; }
int Screen::Height() { return Service<ScreenSize>().height; }
Vec2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
void Screen::Resize(int width, int height) { Service<ScreenSize>() = {width, height}; }

}  // namespace platform
