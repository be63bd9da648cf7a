#include "game/common/story_stage.h"

namespace Game::Wardling::Scripts::Common {

void StoryStage::FindHeroes() {
  _heroRoot = Find("Heroes");
  _heorMabu = _heroRoot->Find<Skeleton>("Mabu");
  _heorRuwa = _heroRoot->Find<Skeleton>("Ruwa");
  _heorVuvu = _heroRoot->Find<Skeleton>("Vuvu");
}

void StoryStage::LoopHeroes(std::string_view animation) {
  for (const auto& hero : {_heorMabu, _heorRuwa, _heorVuvu}) hero->Loop(animation);
}

void StoryStage::SpeakInTurn(const Ref<Skeleton>& speaker, std::string_view key, std::string_view talk,
                             std::string_view idle, Action then) {
  _lines.WhenQuiet(Then([speaker, talk = ForChild(talk)] { speaker->Loop(talk); }));
  _lines.Say(ForChild(key), Then([speaker, idle = ForChild(idle), then = std::move(then)] {
               speaker->Loop(idle);
               then();
             }));
}

Ref<Skeleton> StoryStage::LeadHero(EContentsType chapter) const {
  switch (chapter) {
    case EContentsType::Dog:
    case EContentsType::Shock:
    case EContentsType::Fire: return _heorRuwa;
    case EContentsType::Food:
    case EContentsType::Burn:
    case EContentsType::Quake: return _heorVuvu;
    default: return _heorMabu;
  }
}

}  // namespace Game::Wardling::Scripts::Common
