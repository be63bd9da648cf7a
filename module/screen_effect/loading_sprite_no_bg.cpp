/*
 * Runs the inherited frame cycle and moves the text on by one string at each tick.
 */
#include "module/screen_effect/loading_sprite_no_bg.h"

#include "module/resolution/resolution_manager.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::ScreenEffect {

void LoadingSpriteNoBG::Describe(Fields& fields) {
  LoadingView::Describe(fields);
  fields("loadingText", loadingText);
  fields("animationStrings", animationStrings);
}

void LoadingSpriteNoBG::OnCreate() { Resolution::ResolutionManager::Instance(); }

void LoadingSpriteNoBG::StartAnimation(float frameRate, bool acitveBackground) {
  // Called just for the warning that it may log; the result is dropped.
  BackgroundDiffers(acitveBackground);
  StartFrames(frameRate);
}

void LoadingSpriteNoBG::OnTick() {
  if (animationStrings.empty()) return;
  // The index moves before it is used, so the first tick of a new view shows the second string. An
  // empty list would make this a division by zero.
  _curTextIndex = (_curTextIndex + 1) % animationStrings.size();
  loadingText->SetText(animationStrings[_curTextIndex]);
}

}  // namespace Tarvo::Module::ScreenEffect
