/*
 * Paints on a picture held as pixel arrays in memory. While a stroke lasts, `OnFrame` turns the
 * pointer or the tool's tip into a point in pixels, and `MoveTo` lays stamps from the last point
 * to this one. `PaintUnderBrush` changes the arrays and counts the pixels newly reached, `Upload`
 * copies the shown array into the texture, and `Complete` ends the painting once the counted share
 * is large enough. `SketchInit` has to run before any of this, as it fills the arrays and finds
 * the renderer.
 */
#include "game/common/scratch.h"

#include <algorithm>

#include "game/common/util.h"
#include "module/input/input_manager.h"
#include "platform/input/input.h"
#include "platform/render/sprite_mask.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"

namespace Game::Wardling::Scripts::Common {
namespace {

// An alpha of 0 marks a pixel as not yet uncovered; `PaintUnderBrush` tells by it what still
// counts.
constexpr Pixel kCovered{255, 255, 255, 0};
constexpr float kSuccessFadeSeconds = 0.5f;

}  // namespace

void Scratch::SketchInit() {
  _isTouchEnable = false;
  _bTouched = false;
  ReadPicture();
  // A radius of 50 gives a side of 101, so the brush has a middle pixel with 50 on either side.
  const float brushSide = 2 * brushRadius + 1;
  _brush = Util::ResizeTexture(Util::GetClone(brushTexture.ToTexture()), {brushSide, brushSide});

  _sketchRenderer = Child(0)->Get<SpriteRenderer>();
  _sketchRenderer->SetLocalPosition(sketchLocalPos);
  _sketchRenderer->SetScale(1);
  _sketchRenderer->SetOrder(sketchOrder);
  // An empty texture does not match the picture's size, so `Upload` makes a new one and gives the
  // renderer its sprite.
  sketchTexture2 = {};
  Upload();
}

void Scratch::SketchImageChange() { ReadPicture(); }

void Scratch::ReadPicture() {
  const Texture picture = Util::GetClone(sketchTexture.ToTexture());
  _sketchTextureWidth = picture.Width();
  _sketchTextureHeight = picture.Height();
  _sketchColor.assign(picture.Pixels().begin(), picture.Pixels().end());
  _alphaColor.assign(_sketchColor.size(), kCovered);
  // Clear pixels are left out because `PaintUnderBrush` skips them too; counted here, they would
  // keep the share from reaching 1.
  _whiteColorCnt = static_cast<int>(std::ranges::count_if(_sketchColor, [](Pixel pixel) { return pixel.a != 0; }));
  _curErasedPixel = 0;
  // The picture's bottom left corner, in pixels of this object's space. A picture of 200 by 100
  // with a pivot of (0.5, 0.5) and a position of 0 starts at (-100, -50). `MoveTo` subtracts this
  // to get from a point to a pixel.
  _sketchZeroPos = sketchLocalPos * pixelsPerUnit - Vec2(picture.Width(), picture.Height()) * sketchTexture.Pivot();
}

Sprite Scratch::WorkingSprite() const { return Sprite(sketchTexture2, pixelsPerUnit, sketchTexture.Pivot()); }

void Scratch::Upload() {
  if (sketchTexture2.Width() != _sketchTextureWidth || sketchTexture2.Height() != _sketchTextureHeight) {
    sketchTexture2 = Texture(_sketchTextureWidth, _sketchTextureHeight);
    _sketchRenderer->SetSprite(WorkingSprite());
  }
  std::ranges::copy(isScratch ? _alphaColor : _sketchColor, sketchTexture2.Edit().begin());
}

void Scratch::SketchClear(float time) {
  Tween::Fade(_sketchRenderer, 1, time);
  _isTouchEnable = false;
}

void Scratch::AllDraw() {
  _alphaColor = _sketchColor;
  Upload();
}

void Scratch::SetMask() {
  _sketchRenderer->Get<SpriteMask>()->SetSprite(WorkingSprite());
  _sketchRenderer->SetEnabled(false);
}

// `colors` is laid out like the picture, row by row from the bottom, and `at` throws if it is
// shorter. With a radius of 50, a sweep from (100, 100) to (150, 100) well inside the picture
// gives an area at (50, 50) of 150 by 100. It neither counts the pixels nor uploads them, so they
// show at the next `Upload`.
std::vector<Pixel> Scratch::CropColor(const std::vector<Pixel>& colors, Vec2 from, Vec2 to, Area& area) {
  const Rect path = Rect{from, from}.Including(to);
  const Vec2 reach(brushRadius, brushRadius);
  const Rect box =
      Rect{path.min - reach, path.max + reach}.Intersection({{}, Vec2(_sketchTextureWidth, _sketchTextureHeight)});
  area = {static_cast<int>(box.min.x), static_cast<int>(box.min.y), std::max(0, static_cast<int>(box.Size().x)),
          std::max(0, static_cast<int>(box.Size().y))};

  std::vector<Pixel> cropped;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const int index = x + y * _sketchTextureWidth;
      _alphaColor[index] = colors.at(index);
      // The returned copy alone is made opaque; `_alphaColor` keeps the alpha from `colors`.
      cropped.emplace_back(colors[index]).a = 255;
    }
  }
  return cropped;
}

float Scratch::EraseProgress() const {
  return _whiteColorCnt == 0 ? 1 : static_cast<float>(_curErasedPixel) / _whiteColorCnt;
}

void Scratch::OnFrame() {
  const std::vector<Touch>& pointers = Input::Pointers();
  const bool held = !pointers.empty() && !pointers.front().IsOver();
  // Also while painting is off, or the next touch would carry on from where this one ended.
  if (_bTouched && !held) {
    _bTouched = false;
    ShowParticle(false);
  }
  // A pause drops an armed touch, but a stroke already begun goes on afterwards if the finger is
  // still down. Its release is handled above, even during the pause.
  if (InputManager::Instance().Pause) {
    isTouchReady = false;
    return;
  }
  if (!_isTouchEnable || !held) return;

  const Vec2 pointer = pointers.front().position;
  if (isTouchReady) {
    // The touch stays armed, so the stroke can still begin once the finger slides off the widget.
    if (Widgets::IsOver(pointer)) return;
    isTouchReady = false;
    _bTouched = true;
    _prevTouchPos = PaintPoint(pointer);
  } else if (_bTouched) {
    MoveTo(PaintPoint(pointer));
  }
}

Vec2 Scratch::PaintPoint(Vec2 pointer) const {
  const Vec3 world = brushPosition ? brushPosition->Position() : Camera::Main()->ScreenToWorld(pointer);
  return ToLocal(world).XY() * pixelsPerUnit;
}

void Scratch::MoveTo(Vec2 point) {
  // A move of 40 pixels with a gap of 13 gives 3, and so four stamps, at 0, 1/3, 2/3 and the end.
  // A shorter move than the gap returns with `_prevTouchPos` unchanged, so slow moves add up until
  // they paint. The lower limit of 1 keeps a gap of 0 from dividing by zero.
  const auto stamps = static_cast<int>(Distance(_prevTouchPos, point) / std::max(pixelGap, 1.0f));
  if (stamps == 0) return;
  for (int i = 0; i <= stamps; ++i) Stamp(Lerp(_prevTouchPos, point, static_cast<float>(i) / stamps) - _sketchZeroPos);
  _prevTouchPos = point;
  Upload();
  if (EraseProgress() >= eraseCompleteProgress) Complete();
}

void Scratch::Stamp(Vec2 pixel) {
  isDrawing =
      PaintUnderBrush(static_cast<int>(pixel.x) - _brush.Width() / 2, static_cast<int>(pixel.y) - _brush.Height() / 2);
  ShowParticle(isDrawing);
  if (isDrawing) PlaySound();
}

// True when any of the brush lies on the picture's rectangle.
bool Scratch::PaintUnderBrush(int left, int bottom) {
  const int side = _brush.Width();
  const Pixel* brush = _brush.Pixels().data();
  const int right = std::min(left + side, _sketchTextureWidth);
  const int top = std::min(bottom + side, _sketchTextureHeight);
  Pixel* picture = _sketchColor.data();
  Pixel* uncovered = isScratch ? _alphaColor.data() : nullptr;

  bool touched = false;
  int reached = 0;
  // The brush is clipped to the picture: with `left` at -20, x starts at 0 and reads the brush
  // from its column 20.
  for (int y = std::max(bottom, 0); y < top; ++y) {
    const int row = y * _sketchTextureWidth;
    for (int x = std::max(left, 0); x < right; ++x) {
      if (brush[(y - bottom) * side + x - left].a == 0) continue;
      touched = true;
      Pixel& pixel = picture[row + x];
      // Skips what is clear in the picture or already uncovered, so that going over the same place
      // again adds nothing to the count.
      if (pixel.a == 0 || (uncovered != nullptr && uncovered[row + x].a != 0)) continue;
      ++reached;
      if (uncovered != nullptr) {
        uncovered[row + x] = pixel;
      } else {
        pixel.a = 0;
      }
    }
  }
  _curErasedPixel += reached;
  return touched;
}

void Scratch::ShowParticle(bool shown) {
  if (brushParticle) brushParticle->SetActive(shown);
}

void Scratch::Complete() {
  isDrawing = false;
  if (clearWhenSusscess && isScratch) {
    for (const Ref<SpriteRenderer>& image : fadeInSuccessImgList) Tween::Fade(image, 1, kSuccessFadeSeconds);
    // The second list starts to fade out when the first has faded in, so the change takes a second
    // in all.
    After(kSuccessFadeSeconds, &Scratch::FadeOutSuccessImages);
  } else if (clearWhenSusscess) {
    Tween::Fade(_sketchRenderer, 0, kSuccessFadeSeconds);
  }
  ShowParticle(false);
  // Off before the event, so that a listener may turn painting on again for a next picture.
  _isTouchEnable = false;
  onPaintComplete();
}

void Scratch::FadeOutSuccessImages() {
  for (const Ref<SpriteRenderer>& image : fadeOutSuccessImgList) Tween::Fade(image, 0, kSuccessFadeSeconds);
}

void Scratch::Describe(Fields& fields) {
  fields("sketchTexture", sketchTexture);
  fields("sketchOrder", sketchOrder);
  fields("sketchLocalPos", sketchLocalPos);
  fields("isScratch", isScratch);
  fields("brushTexture", brushTexture);
  fields("brushRadius", brushRadius);
  fields("brushPosition", brushPosition);
  fields("brushParticle", brushParticle);
  fields("pixelsPerUnit", pixelsPerUnit);
  fields("pixelGap", pixelGap);
  fields("eraseCompleteProgress", eraseCompleteProgress);
  fields("clearWhenSusscess", clearWhenSusscess);
  fields("fadeInSuccessImgList", fadeInSuccessImgList);
  fields("fadeOutSuccessImgList", fadeOutSuccessImgList);
}

}  // namespace Game::Wardling::Scripts::Common
