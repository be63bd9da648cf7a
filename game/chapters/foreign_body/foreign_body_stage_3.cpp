/*
 * Loads the child's prefab that ForChild picks, loops an idle on it and, after a delay of 1,
 * enters the single step, where Thank takes over unless EnterStep refuses.
 */
#include "game/chapters/foreign_body/foreign_body_stage_3.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

void ForeignBody_Stage_3::Init() {
  FindHeroes();
  _character = Instantiate(Prefab(ForChild("Wardling/prefab/ForeignBody_0_{0}")), this)->Get<Skeleton>();
  _character->Loop("01_toy_op_ed/idle_02").SetMix(0);
  After(1, &ForeignBody_Stage_3::StartStep, Step::Thanks);
}

void ForeignBody_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  Thank({EContentsType::ForeignBody, "gunk_9", "01_toy_op_ed/talk", "01_toy_op_ed/happy", "narr_safe_29"});
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
