#pragma once

#include <string>
#include <vector>

#include "game/common/game.h"
#include "platform/skeleton/slot.h"

namespace Game::Wardling::Scripts::_07_Burn {

// The idle hint for things that are drawn in a skeleton's slots, such as a ring on a hand: every `interval` seconds
// one slot's bone swells and shrinks, with a sound. The slots belong to the skeleton; this only points at them.
class Burn_Stage_1_SlotGroupTouchGuide : public Component {
 public:
  // The first hint comes `delayTime` seconds later, the others every `interval`.
  void Play(float delayTime = 4, int type = 0);
  // Stops the count and puts every listed bone back to scale 1. A wiggle under way still finishes.
  void Pause();
  void AddObject(Slot slot) { touchSlots.push_back(std::move(slot)); }
  // The first of them; the wait starts again.
  void RemoveObject(const Slot& slot);
  void RemoveAllObject();

  float interval = 4;
  float scale = 1.2f;
  Action onStartGuide;  // never run: the frame's guide has one, and stages may set it alike
  std::string soundKey = "eff_object_guide_02";
  std::vector<Slot> touchSlots;
  float _waitingTime = 0;
  bool _isPlaying = false;
  int type = 0;

 protected:
  void OnFrame() override { CheckTouchGuide(); }

 private:
  void CheckTouchGuide();
  void Tween_TouchGuide_Wait_Scale();
};

}  // namespace Game::Wardling::Scripts::_07_Burn
