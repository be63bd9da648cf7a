/*
 * Keeps one table of shader properties and derives the layout of a `Material` from it. The
 * constructor, `Properties` and `SlotOf` walk the table in the same order, so a property's place
 * among the rows of its shader is its index in `_values`. Numbers go to that slot, while a texture
 * or a matrix goes to a single member beside it. `FieldCodec` settles the shader first, since that
 * fixes which names and kinds are allowed, then fills in values through the setters.
 */
#include "platform/render/material.h"

#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

enum class Holds { Numbers, Texture, Matrix };

struct Property {
  Shader shader;
  std::string_view name;
  Material::Vector initial{};
  Holds holds = Holds::Numbers;
};

// Order counts within a shader: "_Strength" is slot 1 of Wobble. Texture and matrix rows take a
// slot too, though their values live elsewhere, so that `SlotOf` can count rows without looking at
// `holds`.
constexpr Property kProperties[] = {
    {Shader::Fill, "_FillColor", {1, 1, 1, 1}},
    {Shader::Fill, "_FillPhase"},
    {Shader::Outline, "_OutlineColor", {1, 0, 0, 1}},
    {Shader::Outline, "_OutlineSize", {1}},
    {Shader::Outline, "_OutlineAlpha", {1}},
    {Shader::Wobble, "_Speed", {2}},
    {Shader::Wobble, "_Strength", {0.08f}},
    {Shader::Shine, "_ShineLocation"},
    {Shader::Shine, "_ShineWidth", {0.2f}},
    {Shader::Shine, "_ShineBrightness"},
    {Shader::Shine, "_ShineGloss"},
    {Shader::Shine, "_UVMin"},
    {Shader::Shine, "_UVMax", {1, 1}},
    {Shader::Iris, "_MaskPosition", {0.5f, 0.5f}},
    {Shader::Iris, "_Scale"},
    {Shader::Iris, "_MaskTex", {}, Holds::Texture},
    {Shader::AlphaMask, "_Enabled"},
    {Shader::AlphaMask, "_IsThisText"},
    {Shader::AlphaMask, "_AlphaTex_ST", {1, 1, 0, 0}},
    {Shader::AlphaMask, "_AlphaTex", {}, Holds::Texture},
    {Shader::AlphaMask, "_WorldToMask", {}, Holds::Matrix},
};

// Logs nothing on an unknown name, unlike `SlotOf`, so `Has` can ask freely.
const Property* Lookup(Shader shader, std::string_view name) {
  for (const Property& property : kProperties) {
    if (property.shader == shader && property.name == name) return &property;
  }
  return nullptr;
}

Material::Vector ReadNumbers(const Data& value) {
  // Text that does not parse as a number is read as a colour.
  if (value.IsScalar() && !ParseFloat(value.AsText())) {
    const Color color = value.AsColor();
    return {color.r, color.g, color.b, color.a};
  }
  // A lone number fills the first place only: 15 gives {15, 0, 0, 0}.
  if (!value.IsList()) return {value.AsFloat()};
  // The last place starts at 1, so a colour of three numbers is opaque: [1, 0.5, 0] gives {1, 0.5,
  // 0, 1}.
  Material::Vector numbers{0, 0, 0, 1};
  if (value.Size() > numbers.size()) value.Fail("expected at most four numbers");
  for (std::size_t i = 0; i < value.Size(); ++i) numbers[i] = value.At(i).AsFloat();
  return numbers;
}

}  // namespace

Material::Material(Shader shader) : _shader(shader) {
  for (const Property& property : kProperties) {
    if (property.shader == shader) _values.push_back(property.initial);
  }
}

std::vector<std::string_view> Material::Properties(Shader shader) {
  std::vector<std::string_view> names;
  for (const Property& property : kProperties) {
    if (property.shader == shader) names.push_back(property.name);
  }
  return names;
}

bool Material::Has(std::string_view property) const { return Lookup(_shader, property) != nullptr; }

int Material::SlotOf(std::string_view property) const {
  int slot = 0;
  for (const Property& known : kProperties) {
    if (known.shader != _shader) continue;
    if (known.name == property) return slot;
    ++slot;
  }
  Log::Error("The {0} material has no property {1}", EnumName(_shader), property);
  return -1;
}

void Material::SetVector(std::string_view property, Vector value) {
  if (const int slot = SlotOf(property); slot >= 0) _values[slot] = value;
}

void Material::SetMatrix(std::string_view property, const Affine& value) {
  if (SlotOf(property) >= 0) _matrix = value;
}

void Material::SetTexture(std::string_view property, Sprite value) {
  if (SlotOf(property) >= 0) _texture = std::move(value);
}

Material::Vector Material::GetVector(std::string_view property) const {
  const int slot = SlotOf(property);
  // An unknown name, already logged by `SlotOf`, reads as zeros.
  return slot >= 0 ? _values[slot] : Vector{};
}

Color Material::GetColor(std::string_view property) const {
  const auto [r, g, b, a] = GetVector(property);
  return {r, g, b, a};
}

void FieldCodec<Material>::Read(Material& field, const Data& data, const References& references) {
  Shader shader = Shader::Plain;
  if (data) FieldCodec<Shader>::Read(shader, data.IsMap() ? data.Require("shader") : data, references);
  // Drops whatever `field` held before. Properties that the data leaves out keep the table's
  // values: with {shader: Wobble, _Speed: 15}, "_Strength" stays 0.08.
  field = Material(shader);
  for (const Data& value : data) {
    if (value.Key() == "shader") continue;
    const Property* property = Lookup(shader, value.Key());
    // A matrix cannot be written in scene data; it comes through `SetMatrix`.
    if (property == nullptr || property->holds == Holds::Matrix) {
      value.Fail(Format("the {0} material takes no \"{1}\"", EnumName(shader), value.Key()));
    }
    if (property->holds == Holds::Texture) {
      Sprite texture;
      FieldCodec<Sprite>::Read(texture, value, references);
      field.SetTexture(property->name, texture);
    } else {
      field.SetVector(property->name, ReadNumbers(value));
    }
  }
}

}  // namespace platform
