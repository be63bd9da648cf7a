#pragma once

#include <string>

#include "game/common/game.h"
#include "game/common/game_data.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_00_Lobby {

using namespace Common;

// A chapter's entrance on the map: a little scene in which one of its children waits for help, and a bubble that
// pops up when the chapter can be played.
class Lobby_Content : public Component {
 public:
  using PressCallback = Callback<Ref<Lobby_Content>>;

  EContentsType contentType = EContentsType::None;
  std::string moveSceneName;
  Ref<Object> heroDest;  // where the heroes walk to
  PressCallback pressCallback;

  // Shows the child of this game cycle and the look of the chapter's stored state.
  void Init();
  void Set();
  // Hides the child of this game cycle, before the cycle moves on.
  void CharacterHide();
  // Pops the bubble and lets it be tapped, when the chapter is still to be played.
  void Ready();
  void BubbleHide();
  void Ending();
  void EventContentScream();
  // A cleared entrance is never made touchable again.
  void EnableInput(bool enable);

  Ref<SpriteRenderer> Bubble() const { return _bubble; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnPress();
  int State() const;
  std::string CycleCharacter() const;
  void LoopCharacter(std::string_view animation) const;

  std::string _aniPrefix;
  Ref<UserInput> _input;
  Ref<Skeleton> _character;
  Ref<SpriteRenderer> _bubble;
  Ref<Skeleton> _spine;
  std::string _charterName;
};

}  // namespace Game::Wardling::Scripts::_00_Lobby
