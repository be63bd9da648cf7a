#include "game/chapters/burn/burn_stage_1_slot_group_touch_guide.h"

#include <algorithm>

#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_07_Burn {

void Burn_Stage_1_SlotGroupTouchGuide::Play(float delayTime, int /*type*/) {
  _isPlaying = true;
  _waitingTime = interval - delayTime;
}

void Burn_Stage_1_SlotGroupTouchGuide::Pause() {
  _isPlaying = false;
  _waitingTime = 0;
  for (const Slot& slot : touchSlots) slot.GetBone().SetScale(1);
}

void Burn_Stage_1_SlotGroupTouchGuide::RemoveObject(const Slot& slot) {
  const auto found = std::ranges::find(touchSlots, slot);
  if (found != touchSlots.end()) touchSlots.erase(found);
  _waitingTime = 0;
}

void Burn_Stage_1_SlotGroupTouchGuide::RemoveAllObject() {
  touchSlots.clear();
  _waitingTime = 0;
}

void Burn_Stage_1_SlotGroupTouchGuide::CheckTouchGuide() {
  if (!_isPlaying) return;
  _waitingTime += Time::Delta();
  if (_waitingTime < interval) return;
  Tween_TouchGuide_Wait_Scale();
  _waitingTime = 0;
}

// Always between the scale that the bone had when it began and its multiple, so that it ends where it began, on both
// axes, even when a hint was still running.
void Burn_Stage_1_SlotGroupTouchGuide::Tween_TouchGuide_Wait_Scale() {
  if (touchSlots.empty()) return;
  const Bone bone = touchSlots.at(Random::Range(0, static_cast<int>(touchSlots.size()))).GetBone();
  if (!bone) return;
  const float from = bone.Scale().x;
  Tween::Value(this, from, from * scale, 0.2f, [bone](float value) { bone.SetScale(value); }).Linear().Yoyo(4);
  if (!soundKey.empty()) Sound::Play(soundKey);
}

}  // namespace Game::Wardling::Scripts::_07_Burn
