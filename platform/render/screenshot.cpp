/*
 * Paints a picture of the screen's size into an offscreen target and copies it back into a
 * `Texture`.
 */
#include "platform/render/screenshot.h"

#include <stdexcept>

#include "platform/core/screen.h"
#include "platform/core/service.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/painter.h"

namespace platform {
namespace {

// The window is never drawn into, so that the screen may change its size freely.
struct Darkroom {
  // Must stay above `painter`: members are made in this order and destroyed in reverse, so the
  // context outlives the painter.
  gl::Context context{gl::Context::Kind::Offscreen, "", 1, 1};
  gl::Painter painter;
};

}  // namespace

Texture TakeScreenshot() {
  Texture shot(Screen::Width(), Screen::Height());
  if (!shot) throw std::runtime_error(Format("A picture cannot be larger than {0} pixels a side.", Texture::kMaxSide));

  gl::Painter& painter = Service<Darkroom>().painter;
  const gl::Target target(shot.Width(), shot.Height(), GL_RGBA8);
  painter.Paint(target.Framebuffer());
  const std::span<Pixel> pixels = shot.Edit();
  glReadPixels(0, 0, shot.Width(), shot.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Blending can leave any alpha in the target; the shot is made opaque throughout.
  for (Pixel& pixel : pixels) pixel.a = 255;
  return shot;
}

}  // namespace platform
