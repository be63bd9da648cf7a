/*
 * Makes textures that can be sampled and, as a Target, drawn into through a framebuffer that has
 * the texture as its colour.
 */
#include "platform/render/gl/target.h"

namespace platform::gl {

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Target::Target(int width, int height, GLenum format) : _width(width), _height(height) {
  // NewTexture, run by the member's initializer, left _texture bound, so the storage goes to it.
  // The new framebuffer is left bound as well.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

Target::~Target() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
}

}  // namespace platform::gl
