// The base of what a canvas draws and a finger can land on: images and labels. Later in the tree is in front.
#pragma once

#include <utility>

#include "platform/render/material.h"
#include "platform/ui/widget_content.h"

namespace platform {

class DrawList;

class Graphic : public WidgetContent {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // A second tint, for a control's pressed and disabled looks.
  Color Shade() const { return _shade; }
  void SetShade(Color shade) { _shade = shade; }

  // A touchable graphic, even a clear one, keeps presses from all that lies behind it.
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }

  const Material& GetMaterial() const { return _material; }
  Material& EditMaterial() { return _material; }
  void SetMaterial(Material material) { _material = std::move(material); }

  // Fills `rect`, which is the widget's own.
  virtual void Draw(DrawList& list, const Rect& rect) = 0;

  // color, alpha, touchable, material. A subclass describes its own leading fields, then calls this.
  void Describe(Fields& fields) override;

 protected:
  Graphic(Color color, bool touchable) : _color(color), _touchable(touchable) {}

 private:
  Color _color;
  Color _shade;
  bool _touchable;
  Material _material;
};

}  // namespace platform
