/*
 * Registers the chapter's scene, popup, stages and their helper components in the type table it is
 * given.
 */
#include "game/chapters/foreign_body/components.h"

#include "game/chapters/foreign_body/foreign_body_popup.h"
#include "game/chapters/foreign_body/foreign_body_scene.h"
#include "game/chapters/foreign_body/foreign_body_stage_0.h"
#include "game/chapters/foreign_body/foreign_body_stage_1.h"
#include "game/chapters/foreign_body/foreign_body_stage_1_character.h"
#include "game/chapters/foreign_body/foreign_body_stage_2.h"
#include "game/chapters/foreign_body/foreign_body_stage_3.h"
#include "game/chapters/foreign_body/foreign_body_stage_4.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

void AddForeignBodyComponents(ComponentTypes& types) {
  types.Add<ForeignBodyScene, ForeignBody_Popup, ForeignBody_Stage_0, ForeignBody_Stage_3>();
  types.Add<ForeignBody_Stage_1, ForeignBody_Stage_1_Character>();
  // ForeignBody_Slame and, below, ForeignBody_Correction_Character have no include of their own
  // here; their declarations arrive through the headers above, so they depend on what those
  // include.
  types.Add<ForeignBody_Stage_2, ForeignBody_Slame>();
  types.Add<ForeignBody_Stage_4, ForeignBody_Correction_Character>();
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
