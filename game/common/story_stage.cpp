/*
 * Looks up the heroes, loops one animation on all three and picks the one who leads a chapter.
 * FindHeroes must run first, since the other methods use the references it stores.
 */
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

Ref<Skeleton> StoryStage::LeadHero(EContentsType chapter) const {
  switch (chapter) {
    case EContentsType::Dog:
    case EContentsType::Shock:
    case EContentsType::Fire: return _heorRuwa;
    case EContentsType::Food:
    case EContentsType::Burn:
    case EContentsType::Quake: return _heorVuvu;
    // Every chapter not listed above ends up here, Sea and Teeth among them.
    default: return _heorMabu;
  }
}

}  // namespace Game::Wardling::Scripts::Common
