#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/core/event.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::Common {

// A picture that the child uncovers, or rubs away, with a finger or a dragged tool. Its first child shows it. A stage
// calls `SketchInit` and `SketchStart`, then sets `isTouchReady` at each press; the surface follows the stroke itself.
class Scratch : public Component {
 public:
  // Whole pixels of the picture, from its bottom left.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Makes the surface fresh, with painting off.
  void SketchInit();
  void SketchStart() { SetTouchEnable(true); }
  void SetTouchEnable(bool enable) { _isTouchEnable = enable; }
  // Fades the shown picture back in, and turns painting off.
  void SketchClear(float time = 0);
  // Uncovers everything, without counting it.
  void AllDraw();
  // Starts over with the picture that `sketchTexture` now holds. It shows from the next move on.
  void SketchImageChange();
  // What is painted is no longer drawn, but becomes the first child's sprite mask.
  void SetMask();
  // Uncovers, from `colors`, the box that the brush would sweep between two pixels. Returns its pixels, made opaque.
  std::vector<Pixel> CropColor(const std::vector<Pixel>& colors, Vec2 from, Vec2 to, Area& area);

  // The share of the picture that has been reached. A picture with nothing to paint is complete.
  float EraseProgress() const;

  void Describe(Fields& fields) override;

  // Its pivot lies at `sketchLocalPos`.
  Sprite sketchTexture;
  Vec2 sketchLocalPos;
  int sketchOrder = 0;
  // True uncovers the picture; false rubs it away.
  bool isScratch = true;
  Sprite brushTexture;
  int brushRadius = 50;
  // The tip of a tool, which then paints in place of the pointer.
  Ref<Object> brushPosition;
  // Shown while the brush is on the picture.
  Ref<Object> brushParticle;
  int pixelsPerUnit = 100;
  // Pixels between stamps, and the shortest move that paints.
  float pixelGap = 13;
  float eraseCompleteProgress = 0.85f;
  // Whether completion fades the two lists in and out, or the rest of a rubbed picture away.
  bool clearWhenSusscess = true;
  std::vector<Ref<SpriteRenderer>> fadeInSuccessImgList;
  std::vector<Ref<SpriteRenderer>> fadeOutSuccessImgList;

  Event<> onPaintComplete;
  // For each stamp that lands on the picture.
  Event<> PlaySound;
  // Arms one stroke.
  bool isTouchReady = false;
  bool isDrawing = false;
  // The working copy, as shown.
  Texture sketchTexture2;

 private:
  void OnFrame() override;

  void ReadPicture();
  void Upload();
  Sprite WorkingSprite() const;
  Vec2 PaintPoint(Vec2 pointer) const;
  void MoveTo(Vec2 point);
  void Stamp(Vec2 pixel);
  bool PaintUnderBrush(int left, int bottom);
  void ShowParticle(bool shown);
  void Complete();
  void FadeOutSuccessImages();

  // In pixels of this object's space.
  Vec2 _prevTouchPos;
  Vec2 _sketchZeroPos;
  bool _isTouchEnable = false;
  bool _bTouched = false;

  // Uncovering copies from the first to the second, which is shown. Rubbing clears and shows the first.
  std::vector<Pixel> _sketchColor;
  std::vector<Pixel> _alphaColor;
  int _sketchTextureWidth = 0;
  int _sketchTextureHeight = 0;
  Texture _brush;
  int _whiteColorCnt = 0;
  int _curErasedPixel = 0;
  Ref<SpriteRenderer> _sketchRenderer;
};

}  // namespace Game::Wardling::Scripts::Common
