/*
 * The frame cycle that loading views share: StartFrames starts a routine that at each tick shows a
 * sprite, moves the index on and calls OnTick for the derived class.
 */
#include "module/screen_effect/loading_view.h"

#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::ScreenEffect {

void LoadingView::Describe(Fields& fields) {
  fields("animationSprites", animationSprites);
  fields("animationImage", animationImage);
}

void LoadingView::Reset() {
  _curSpriteIndex = 0;
  FrameRate = 0;
  // ShowFrame is virtual, so a derived view's extra work is done for this frame too.
  if (!animationSprites.empty()) ShowFrame(animationSprites.front());
}

void LoadingView::StartFrames(float frameRate) {
  FrameRate = frameRate;
  StartRoutine(CLoopRefreshSprites());
}

Routine LoadingView::CLoopRefreshSprites() {
  for (;;) {
    co_await NextTick();
    // Without sprites the loop still reaches OnTick, so a text can go on changing.
    if (!animationSprites.empty()) {
      ShowFrame(animationSprites[_curSpriteIndex]);
      _curSpriteIndex = (_curSpriteIndex + 1) % animationSprites.size();
    }
    OnTick();
  }
}

void LoadingView::ShowFrame(const Sprite& frame) { animationImage->SetSprite(frame); }

bool LoadingView::BackgroundDiffers(bool active) const {
  // An exact comparison: an alpha of 0.5 differs from both states, so either request returns true.
  if (Get<Image>()->Alpha() != (active ? 1.f : 0.f)) return true;
  Log::Warning(active ? "이미 Background가 활성화 되어 있습니다." : "이미 Background가 비활성화 되어 있습니다.");
  return false;
}

}  // namespace Tarvo::Module::ScreenEffect
