/*
 * Registers the reward scene, its stage and the medals' shine effect as component types in one
 * call.
 */
#include "game/reward/components.h"

#include "game/reward/reward_scene.h"
#include "game/reward/reward_stage.h"
#include "game/reward/shiny_effect.h"

namespace Game::Wardling::Scripts::_00_Reward {

void AddRewardComponents(ComponentTypes& types) { types.Add<RewardScene, Reward_Stage, ShinyEffect>(); }

}  // namespace Game::Wardling::Scripts::_00_Reward
