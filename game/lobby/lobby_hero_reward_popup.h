#pragma once

#include <vector>

#include "game/common/game_popup.h"
#include "platform/render/atlas.h"

namespace Game::Wardling::Scripts::_00_Lobby {

using namespace Common;

// The hero button's popup: the three heroes' cards, on which a hero won since the last look is revealed.
class Lobby_HeroRewardPopup : public GamePopup {
 public:
  Atlas atlas;
  Ref<UserInput> close;
  std::vector<Ref<UserInput>> icons;  // the lead hero, Vuvu, Ruwa
  Action closeCallback;
  std::vector<Ref<Object>> particleList;  // a reveal, a tap on a card

  void Show(Action callback = {}) override;

  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  void OnPress(Ref<UserInput> input);
  void OnRelease(Ref<UserInput> input);
  void Reveal(int heroIdx);
  void EnableTouch(bool enabled);
};

}  // namespace Game::Wardling::Scripts::_00_Lobby
