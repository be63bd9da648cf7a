// The size of the window's picture, in pixels.
#pragma once

#include "platform/core/math.h"

namespace platform::Screen {

int Width();
int Height();
Vec2 Size();

void Resize(int width, int height);  // the window and the driver report changes here

}  // namespace platform::Screen
