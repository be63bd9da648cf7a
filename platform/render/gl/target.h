#pragma once

#include <GLES3/gl3.h>

namespace platform::gl {

// A new, bound texture without storage: smooth, and clamped at its edges.
GLuint NewTexture();

// A texture to draw into.
class Target {
 public:
  Target(int width, int height, GLenum format);
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target();

  bool Fits(int width, int height) const { return width == _width && height == _height; }
  GLuint TextureName() const { return _texture; }
  GLuint Framebuffer() const { return _framebuffer; }

 private:
  int _width;
  int _height;
  GLuint _texture = NewTexture();
  GLuint _framebuffer = 0;
};

}  // namespace platform::gl
