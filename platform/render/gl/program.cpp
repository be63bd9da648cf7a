/*
 * Builds one GLSL program for a set of features and feeds it its uniforms. Preamble turns the
 * features into macros of 0 or 1 that go before both shader texts, where the #if blocks keep just
 * the code that is needed. The constructor compiles, links, points the samplers at their texture
 * units and looks up locations. SetView and SetMaterial write to the program in use, so Use must
 * come before them. A uniform that a variant does not contain has location -1, and OpenGL ignores
 * writes to it.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/core/screen.h"

namespace platform::gl {
namespace {

// The uniform view holds a scale in xy and an offset in zw, as SetView writes them. Adding 0.5 to
// inMask puts the origin of mask space at the middle of the square from 0 to 1.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec4 view;
out vec2 uv;
out vec4 tint;
#if ALPHA_MASK
uniform mat3x2 worldToMask;
out vec2 inMask;
#endif

void main() {
  gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
  uv = texel;
  tint = color;
#if ALPHA_MASK
  inMask = worldToMask * vec3(position, 1.0) + 0.5;
#endif
}
)";

// All colours are premultiplied. Material properties are vectors, whatever they hold.
constexpr const char* kFragmentShader = R"(
in vec2 uv;
in vec4 tint;
out vec4 result;
uniform sampler2D picture, stencil, shape;
uniform float outside;
uniform vec2 screen;
uniform vec4 shapeUv;
uniform vec4 _FillColor, _FillPhase;
uniform vec4 _ShineLocation, _ShineWidth, _ShineBrightness, _ShineGloss, _UVMin, _UVMax;
uniform vec4 _MaskPosition, _Scale;
uniform vec4 _Enabled, _AlphaTex_ST;
#if ALPHA_MASK
in vec2 inMask;
#endif

float ShapeAt(vec2 share) { return texture(shape, mix(shapeUv.xy, shapeUv.zw, share)).a; }
float InSquare(vec2 share) { return all(equal(share, clamp(share, 0.0, 1.0))) ? 1.0 : 0.0; }

void main() {
#if SILHOUETTE
  vec4 color = tint * texture(picture, uv).a;
#elif TEXTURED
  vec4 color = tint * texture(picture, uv);
#else
  vec4 color = tint;
#endif

#if FILL
  color.rgb = mix(color.rgb, _FillColor.rgb * color.a, _FillPhase.x * _FillColor.a);
#elif SHINE
  vec2 share = (uv - _UVMin.xy) / (_UVMax.xy - _UVMin.xy);
  float across = abs(dot(share, vec2(0.35, 0.65)) - _ShineLocation.x);
  float band = (1.0 - smoothstep(0.0, _ShineWidth.x, across)) * _ShineBrightness.x;
  color.rgb = min(color.rgb + band * mix(vec3(0.8 * color.a), color.rgb * 2.0, _ShineGloss.x), color.a);
#elif IRIS
  // At the open scale of 2.5 the round hole reaches across the screen's diagonal, and so does a star's core.
  vec2 offset = gl_FragCoord.xy - _MaskPosition.xy * screen;
  float reach = _Scale.x * length(screen);
#if HAS_SHAPE
  vec2 share = offset / max(2.0 * reach, 0.001) + 0.5;
  color *= 1.0 - max(ShapeAt(share) * InSquare(share), smoothstep(2.0, 2.5, _Scale.x));
#else
  color *= clamp(length(offset) + 1.0 - 0.4 * reach, 0.0, 1.0);
#endif
#elif ALPHA_MASK && HAS_SHAPE
  color *= mix(1.0, ShapeAt(fract(inMask * _AlphaTex_ST.xy + _AlphaTex_ST.zw)) * InSquare(inMask), _Enabled.x);
#endif

#if MASKED
  color *= abs(outside - texelFetch(stencil, ivec2(gl_FragCoord.xy), 0).r);
#endif
  result = color;
}
)";

std::string Preamble(const Features& features) {
  // The version must be the first line. Fragment shaders in ES have no default precision for
  // floats, so one is declared.
  std::string text = "#version 300 es\nprecision highp float;\n";
  const auto define = [&](const char* name, bool value) { text += Format("#define {0} {1}\n", name, value ? 1 : 0); };
  define("TEXTURED", features.textured);
  // Without a picture there is no alpha to take, so a silhouette then falls back to the plain
  // tint.
  define("SILHOUETTE", features.silhouette && features.textured);
  define("MASKED", features.masked);
  define("HAS_SHAPE", features.hasShape);
  define("FILL", features.shader == Shader::Fill);
  define("SHINE", features.shader == Shader::Shine);
  // With no shape the hole is round, with a radius of 0.4 of reach: _Scale.x of 0.5 on a diagonal
  // of 1000 pixels gives reach 500 and radius 200, so the colour is 0 up to 199 pixels from the
  // centre and full from 200.
  define("IRIS", features.shader == Shader::Iris);
  define("ALPHA_MASK", features.shader == Shader::AlphaMask);
  return text;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 512> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is just marked for deletion here and goes when the program does.
  glDeleteShader(shader);
  if (compiled == GL_FALSE) throw std::runtime_error(Format("The graphics driver rejects a shader: {0}", log.data()));
}

}  // namespace

Program::Program(const Features& features) {
  Attach(_program, GL_VERTEX_SHADER, Preamble(features) + kVertexShader);
  Attach(_program, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentShader);
  glLinkProgram(_program);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) throw std::runtime_error("The graphics driver cannot link a shader.");

  Use();
  glUniform1i(Location("picture"), static_cast<int>(Unit::Picture));
  glUniform1i(Location("stencil"), static_cast<int>(Unit::Stencil));
  glUniform1i(Location("shape"), static_cast<int>(Unit::Shape));
  _view = Location("view");
  _outside = Location("outside");
  // _properties keeps views of the names, so their text has to outlive the program.
  for (const std::string_view name : Material::Properties(features.shader)) {
    _properties.emplace_back(name, Location(std::string(name).c_str()));
  }
}

void Program::SetView(const Rect& world) const {
  // World x from 0 to 16 gives scale 0.125 and offset -1, so 0 lands on -1 and 16 on 1, the edges
  // of clip space.
  const Vec2 scale(2 / world.Size().x, 2 / world.Size().y);
  const Vec2 offset = -world.Center() * scale;
  glUniform4f(_view, scale.x, scale.y, offset.x, offset.y);
}

void Program::SetMaterial(const Material& material) const {
  for (const auto& [name, location] : _properties) glUniform4fv(location, 1, material.GetVector(name).data());
  const Rect uv = material.GetTexture().Uv();
  glUniform4f(Location("shapeUv"), uv.min.x, uv.min.y, uv.max.x, uv.max.y);
  glUniform2f(Location("screen"), Screen::Size().x, Screen::Size().y);
  const Affine& m = material.GetMatrix();
  // Three columns of two, in the order that mat3x2 expects: the origin comes last, where the
  // shader multiplies it by 1.
  const std::array columns{m.xAxis.x, m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y};
  glUniformMatrix3x2fv(Location("worldToMask"), 1, GL_FALSE, columns.data());
}

}  // namespace platform::gl
