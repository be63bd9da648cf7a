#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/composer.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/texture_cache.h"

namespace platform::gl {

// Paints the running scene with the current context, one draw call for each batch.
class Painter {
 public:
  Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  // `framebuffer` has the screen's size; 0 is the window.
  void Paint(GLuint framebuffer);

 private:
  enum class Pass { Color, Stencil };

  void PaintStencils(const View& view);
  void PaintList(const DrawList& list, const View& view, Pass pass);
  void Prepare(const DrawList::Batch& batch, const View& view, Pass pass);

  Composer _composer;
  TextureCache _textures;
  std::map<Features, Program> _programs;
  // Coverage textures, which unlike a stencil buffer keep a mask's edge smooth.
  std::vector<std::unique_ptr<Target>> _stencils;
  GLuint _points = 0;
  GLuint _indices = 0;
  GLuint _unsmoothed = 0;  // a sampler
};

}  // namespace platform::gl
