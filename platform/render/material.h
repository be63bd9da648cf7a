#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

// The ways to draw, each with the properties that it reads.
enum class Shader {
  Plain,
  // Adds its light to what lies behind.
  Additive,
  // Blends to "_FillColor" by "_FillPhase" (0..1).
  Fill,
  // A rim of "_OutlineColor" and "_OutlineAlpha"; "_OutlineSize" 1 is six design pixels.
  Outline,
  // Sways like grass, "_Speed" radians a second; the top moves by "_Strength" times the height.
  Wobble,
  // A slanted band of light at "_ShineLocation" (0..1 from "_UVMin" to "_UVMax"), shaped by "_ShineWidth",
  // "_ShineBrightness" and "_ShineGloss".
  Shine,
  // A hole shaped like "_MaskTex" (round without one) at "_MaskPosition" (0..1 of the screen). At "_Scale" 0 it is
  // closed, at 2.5 it covers the screen.
  Iris,
  // While "_Enabled", takes its alpha from "_AlphaTex", which "_WorldToMask" lays over the square from -0.5 to 0.5,
  // with the tiling and offset "_AlphaTex_ST". Nothing shows outside that square.
  AlphaMask,
};

// A shader and the values of its properties. A plain value: every renderer has its own copy.
// Using a property that the shader does not have is a logged error.
class Material {
 public:
  using Vector = std::array<float, 4>;

  Material() = default;
  explicit Material(Shader shader);

  Shader GetShader() const { return _shader; }
  bool Has(std::string_view property) const;

  void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
  void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
  void SetVector(std::string_view property, Vector value);
  void SetMatrix(std::string_view property, const Affine& value);
  void SetTexture(std::string_view property, Sprite value);

  float GetFloat(std::string_view property) const { return GetVector(property)[0]; }
  Color GetColor(std::string_view property) const;
  Vector GetVector(std::string_view property) const;
  // No shader has more than one matrix and one texture.
  const Affine& GetMatrix() const { return _matrix; }
  const Sprite& GetTexture() const { return _texture; }

  // The names of a shader's properties, in the order of their slots.
  static std::vector<std::string_view> Properties(Shader shader);

 private:
  int SlotOf(std::string_view property) const;

  Shader _shader = Shader::Plain;
  std::vector<Vector> _values;
  Affine _matrix;
  Sprite _texture;
};

// In a scene file: `Additive`, or `{shader: Wobble, _Speed: 15}`.
template <>
struct FieldCodec<Material> {
  static void Read(Material& field, const Data& data, const References& references);
};

}  // namespace platform
