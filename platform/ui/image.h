// A sprite drawn over a widget's rectangle; without a sprite, a rectangle of plain colour. Touchable by default.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Mode {
    Stretch,  // all but the sprite's border
    Fit,      // as large as fits, in its own proportions
    Tile,
  };

  Image() : Graphic(Color::White(), true) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  // The sprite's size in canvas pixels. Without a sprite, SetNativeSize leaves the widget as it is.
  Vec2 NativeSize() const { return _sprite.Size() * kPixelsPerUnit; }
  void SetNativeSize();

  float PreferredWidth() const override { return NativeSize().x; }
  float PreferredHeight() const override { return NativeSize().y; }
  void Draw(DrawList& list, const Rect& rect) override;
  void Describe(Fields& fields) override;
  void Inspect(ObjectReport& report) const override;

 private:
  Sprite _sprite;
  Mode _mode = Mode::Stretch;
};

}  // namespace platform
