#pragma once

#include <string_view>

#include "game/common/game_data.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {

// A stage without touch in which the three heroes stand by a child: what the openings and the endings share.
class StoryStage : public GameStage {
 protected:
  void FindHeroes();
  void LoopHeroes(std::string_view animation);
  Ref<Skeleton> LeadHero(EContentsType chapter) const;

  Ref<Object> _heroRoot;
  Ref<Skeleton> _heorMabu;
  Ref<Skeleton> _heorRuwa;
  Ref<Skeleton> _heorVuvu;
  Ref<Skeleton> _character;
};

}  // namespace Game::Wardling::Scripts::Common
