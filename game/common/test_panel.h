#pragma once

#include <string_view>

#include "game/common/game.h"
#include "game/common/game_data.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace Game::Wardling::Scripts::Common {

// A tester's panel: opens any chapter with either child, and wipes or fills the progress. Only a debug build has it.
class TestPanel : public Component {
 public:
  Ref<Label> cheat;

  // Each button is bound in the scene file to a chapter and one of its children, by its name: "Sea tom".
  void Go(EContentsType chapter, std::string_view characterName);
  void MoveScene(std::string_view sceneName);
  void ResetData();
  void AllClear();  // one clear short of the last medal
  void ChangeMode();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { ShowMode(); }
  void BindButtons();
  void ShowMode();

  Ref<Button> _opener;  // outside the panel: it shows and hides it
};

}  // namespace Game::Wardling::Scripts::Common
