#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/material.h"

namespace platform::gl {

// What a shader program has to do. Each is compiled with no more than that, since on a software renderer every
// instruction is paid for at every pixel.
struct Features {
  Shader shader = Shader::Plain;
  bool textured = false;
  bool silhouette = false;
  bool masked = false;
  bool hasShape = false;  // the material has its texture

  auto operator<=>(const Features&) const = default;
};

// The texture units that programs read.
enum class Unit { Picture, Stencil, Shape };

// One compiled variant of the game's shader. The setters need it to be in use.
class Program {
 public:
  // Throws a std::runtime_error when the driver rejects it.
  explicit Program(const Features& features);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_program); }

  void Use() const { glUseProgram(_program); }
  void SetView(const Rect& world) const;
  void SetOutside(bool outside) const { glUniform1f(_outside, outside ? 1 : 0); }
  void SetMaterial(const Material& material) const;

 private:
  GLint Location(const char* name) const { return glGetUniformLocation(_program, name); }

  GLuint _program = glCreateProgram();
  GLint _view = -1;
  GLint _outside = -1;
  std::vector<std::pair<std::string_view, GLint>> _properties;
};

}  // namespace platform::gl
