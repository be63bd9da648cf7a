/*
 * Fits a picture into the largest size allowed and hangs the button over its lower edge.
 */
#include "module/popup/picture_popup.h"

#include <algorithm>

namespace Tarvo::Module::Popup {

namespace {

constexpr float kButtonOverlap = 20;

}  // namespace

void PicturePopup::OnCreate() {
  ConfirmPopup::OnCreate();
  ResetPadding();
}

void PicturePopup::SetSprite(const Sprite& sprite) {
  if (!sprite) return;
  Picture()->SetSprite(sprite);
  const Vec2 size = Picture()->NativeSize();
  // The 1 in the list keeps small pictures from being enlarged. One of 800 by 600 with a limit of
  // 400 by 400 is scaled by 0.5, to 400 by 300.
  Picture()->GetWidget()->SetSizeDelta(size * std::min({1.f, _maxPictureSize.x / size.x, _maxPictureSize.y / size.y}));
}

void PicturePopup::ResetPadding() {
  // With a picture 300 high and a button 100 high, y is -(50 + 150 - 20) = -180. The button's top
  // is then at -130, 20 above the picture's edge at -150.
  PlaceButton(-(ButtonHeight() / 2 + Picture()->GetWidget()->Height() / 2 - kButtonOverlap));
}

void PicturePopup::Describe(Fields& fields) {
  ConfirmPopup::Describe(fields);
  fields("maxPictureSize", _maxPictureSize);
}

}  // namespace Tarvo::Module::Popup
