/*
 * Shows a guide object after a wait, once for each `Play`; `Pause` hides it and ends the wait.
 */
#include "game/common/show_touch_guide.h"

#include "platform/core/time.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {

void ShowTouchGuide::Play(float delayTime) {
  Show(false);
  _isPlaying = true;
  // The count runs up to `interval`, so with an interval of 5 a delay of 2 starts it at 3, and the
  // guide appears two seconds later.
  _waitingTime = interval - delayTime;
}

void ShowTouchGuide::Pause() {
  _isPlaying = false;
  _waitingTime = 0;
  Show(false);
}

void ShowTouchGuide::Describe(Fields& fields) {
  fields("obj", obj);
  fields("interval", interval);
}

void ShowTouchGuide::OnFrame() {
  if (!_isPlaying) return;
  _waitingTime += Time::Delta();
  if (_waitingTime < interval) return;
  _isPlaying = false;
  Show(true);
}

void ShowTouchGuide::Show(bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace Game::Wardling::Scripts::Common
