#pragma once

#include <string_view>

#include "game/common/game_data.h"
#include "game/common/game_stage.h"
#include "game/common/line_queue.h"

namespace Game::Wardling::Scripts::Common {

// A stage without touch in which the three heroes stand by a child: what the openings and the endings share.
class StoryStage : public GameStage {
 protected:
  void FindHeroes();
  void LoopHeroes(std::string_view animation);
  Ref<Skeleton> LeadHero(EContentsType chapter) const;
  // Like Speak, but after the lines asked for before it: the speaker talks only while its own line is heard.
  void SpeakInTurn(const Ref<Skeleton>& speaker, std::string_view key, std::string_view talk, std::string_view idle,
                   Action then = {});

  Ref<Object> _heroRoot;
  Ref<Skeleton> _heorMabu;
  Ref<Skeleton> _heorRuwa;
  Ref<Skeleton> _heorVuvu;
  Ref<Skeleton> _character;
  LineQueue _lines{*this};
};

}  // namespace Game::Wardling::Scripts::Common
