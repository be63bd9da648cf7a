/*
 * Ties the tween of a dragging hand to the start and stop of its guide, and puts the hand back for
 * a new run.
 */
#include "module/hands_guide/line_guide.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void LineGuide::StartHandGuide() {
  HandsGuide::StartHandGuide();
  StartTween();
}

void LineGuide::StopHandGuide() {
  HandsGuide::StopHandGuide();
  StopTween();
}

void LineGuide::Describe(Fields& fields) {
  HandsGuide::Describe(fields);
  fields("moveDuration", moveDuration);
  fields("moveStartDelay", moveStartDelay);
  fields("spriteChangeDelay", spriteChangeDelay);
  fields("startSpot", startSpot);
  fields("endSpot", endSpot);
}

void LineGuide::Reset() {
  // The spot is read at each call, so one moved between runs counts.
  handle->SetPosition(startSpot->Position());
  ShowOpenHand();
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
