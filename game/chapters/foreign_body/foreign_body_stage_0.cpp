/*
 * Runs the opening as a chain of callbacks: Init places the child and sets two timers, then the
 * heroes fly in, the alarm is raised, and the narration leads on to Clear.
 */
#include "game/chapters/foreign_body/foreign_body_stage_0.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

void ForeignBody_Stage_0::Init() {
  Play("bgm_gunk_01");
  FindHeroes();
  _character = Instantiate(Prefab(ForChild("Wardling/prefab/ForeignBody_0_{0}")), this)->Get<Skeleton>();
  _bubbleRoot = _character->Find("Bubble");
  _bubble = _bubbleRoot->Find<Skeleton>("Spine");
  After(0.5f, Playing("gunk_1_{0}_sick"));
  // Both timers count from Init, so the sound at 0.5 s starts half a second before this step.
  After(1, &ForeignBody_Stage_0::StartStep, Step::Arrival);
}

void ForeignBody_Stage_0::StartStep(Step step) {
  if (EnterStep(step)) FlyHeroesIn(Then(&ForeignBody_Stage_0::RaiseAlarm));
}

void ForeignBody_Stage_0::RaiseAlarm() {
  ShowBubble(Playing("gunk_1_{0}_ah"));
  Narrate(_heorMabu, "narr_safe_07", Later(1, &GameStage::Clear));
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
