#pragma once

#include <utility>

#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

class DrawList;

// How a renderer answers to the `SpriteMask`s that reach it.
enum class MaskInteraction { None, Inside, Outside };

// The base of everything that is drawn: sprites, skeletons, particles, lines, canvases. All share one order: higher
// `Order` in front; at equal order smaller z in front, then later in the tree. Enabled and active is all it takes.
class Renderer : public Component {
 public:
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  // Multiplies all that `Draw` gives.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  MaskInteraction GetMaskInteraction() const { return _mask; }
  void SetMaskInteraction(MaskInteraction mask) { _mask = mask; }

  const Material& GetMaterial() const { return _material; }
  Material& EditMaterial() { return _material; }
  void SetMaterial(Material material) { _material = std::move(material); }

  DrawLayer Layer() const { return _layer; }
  void SetLayer(DrawLayer layer) { _layer = layer; }

  // Adds triangles in the object's own space. Called only when a picture is made, which the driver seldom does,
  // so it must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;

  // order, color, alpha, mask, material, layer. A subclass describes its own leading fields, then calls this.
  void Describe(Fields& fields) override;

 private:
  int _order = 0;
  Color _color{1, 1, 1, 1};
  MaskInteraction _mask = MaskInteraction::None;
  Material _material;
  DrawLayer _layer = DrawLayer::World;
};

}  // namespace platform
