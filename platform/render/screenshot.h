#pragma once

#include "platform/render/texture.h"

namespace platform {

// The scene as it stands, at the screen's size, drawn without a window. The first call starts OpenGL, and throws a
// std::runtime_error with one clear line when there is none. `TakeScreenshot().SavePng(path)` is the driver's `shot`.
Texture TakeScreenshot();

}  // namespace platform
