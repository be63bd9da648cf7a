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

  void GoForeignBody(std::string_view characterName) { Go(EContentsType::ForeignBody, characterName); }
  void GoSea(std::string_view characterName) { Go(EContentsType::Sea, characterName); }
  void GoTeeth(std::string_view characterName) { Go(EContentsType::Teeth, characterName); }
  void GoScrape(std::string_view characterName) { Go(EContentsType::Scrape, characterName); }
  void GoDog(std::string_view characterName) { Go(EContentsType::Dog, characterName); }
  void GoFood(std::string_view characterName) { Go(EContentsType::Food, characterName); }
  void GoBurn(std::string_view characterName) { Go(EContentsType::Burn, characterName); }
  void GoShock(std::string_view characterName) { Go(EContentsType::Shock, characterName); }
  void GoFire(std::string_view characterName) { Go(EContentsType::Fire, characterName); }
  void GoQuake(std::string_view characterName) { Go(EContentsType::Quake, characterName); }
  void MoveScene(std::string_view sceneName);
  void ResetData();
  void AllClear();  // one clear short of the last medal
  void ChangeMode();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { ShowMode(); }
  void BindButtons();
  void Go(EContentsType chapter, std::string_view characterName);
  void ShowMode();

  Ref<Button> _opener;  // outside the panel: it shows and hides it
};

}  // namespace Game::Wardling::Scripts::Common
