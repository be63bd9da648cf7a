#pragma once

#include "module/hands_guide/hands_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// The base of the hands that drag between two spots. A stage may set the spots while the guide is off.
class LineGuide : public HandsGuide {
 public:
  void StartHandGuide() override;
  void StopHandGuide() override;

  void Describe(Fields& fields) override;

  float moveDuration = 1;
  float moveStartDelay = 0.3f;     // between the press and the drag
  float spriteChangeDelay = 0.3f;  // before the press
  Ref<Object> startSpot;
  Ref<Object> endSpot;

 protected:
  void Reset();
  Tween MoveHandTo(const Ref<Object>& spot) const { return Tween::Move(handle, spot->Position(), moveDuration); }
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
