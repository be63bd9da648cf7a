/*
 * Draws a sprite over the widget's rectangle, or plain colour when there is none, and reports the
 * sprite's name. The mode picks the way of drawing; in Stretch mode the sprite's border decides
 * between plain stretching and slicing.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace platform {

void Image::SetNativeSize() {
  if (_sprite) GetWidget()->SetSizeDelta(NativeSize());
}

void Image::Draw(DrawList& list, const Rect& rect) {
  if (!_sprite) {
    list.AddRect(rect, GetColor());
  } else if (_mode == Mode::Fit) {
    // The smaller ratio fits both ways: a 200 x 100 sprite in a 300 x 300 rectangle gets min(1.5,
    // 3) = 1.5 and is drawn 300 x 150, centred.
    const float scale = std::min(rect.Size().x / NativeSize().x, rect.Size().y / NativeSize().y);
    list.AddStretched(_sprite, Rect::Around(rect.Center(), NativeSize() * scale), GetColor());
  } else if (_mode == Mode::Tile) {
    // The transform grows by kPixelsPerUnit and the rectangle shrinks by it, so the same area is
    // covered but the tiles are laid out in units.
    list.SetTransform(list.Transform() * Affine::Compose({}, 0, {kPixelsPerUnit, kPixelsPerUnit}));
    list.AddTiled(_sprite, {rect.min / kPixelsPerUnit, rect.max / kPixelsPerUnit}, GetColor());
  } else if (_sprite.GetBorder() == Border{}) {
    list.AddStretched(_sprite, rect, GetColor());
  } else {
    list.AddSliced(_sprite, rect, GetColor(), kPixelsPerUnit);
  }
}

void Image::Describe(Fields& fields) {
  fields("sprite", _sprite);
  Graphic::Describe(fields);
  fields("mode", _mode);
}

void Image::Inspect(ObjectReport& report) const {
  if (_sprite) report.sprite = _sprite.Name();
}

}  // namespace platform
