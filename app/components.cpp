/*
 * Builds the table of component types by passing one ComponentTypes object through the platform,
 * the modules, the app shell and the game's chapters. Each group lists its own types in its Add
 * function, so the code here knows the groups and not their members. The table is filled before
 * the engine is made, because the engine takes it in its constructor.
 */
#include "app/components.h"

#include "app_shell/components.h"
#include "game/chapters/burn/components.h"
#include "game/chapters/dog/components.h"
#include "game/chapters/fire/components.h"
#include "game/chapters/food/components.h"
#include "game/chapters/foreign_body/components.h"
#include "game/chapters/quake/components.h"
#include "game/chapters/scrape/components.h"
#include "game/chapters/sea/components.h"
#include "game/chapters/shock/components.h"
#include "game/chapters/teeth/components.h"
#include "game/common/components.h"
#include "game/lobby/components.h"
#include "game/reward/components.h"
#include "module/core/components.h"
#include "module/hands_guide/components.h"
#include "module/input/components.h"
#include "module/localize/components.h"
#include "module/native/components.h"
#include "module/popup/components.h"
#include "module/resolution/components.h"
#include "module/screen_effect/components.h"
#include "module/server/components.h"
#include "module/services/components.h"
#include "module/sound/components.h"
#include "platform/engine/engine.h"

namespace app {

// A new group of components needs its header above and a call here; a new component in a group
// that is already called needs only that group's own Add function. AddAppShellComponents, for one,
// brings in HomeScene and the other shell scenes. The table is built afresh at each call and
// returned by value, so the caller owns it and has to keep it for as long as it is used.
platform::ComponentTypes AllComponentTypes() {
  platform::ComponentTypes types;
  platform::AddPlatformComponents(types);
  Tarvo::Module::Core::AddCoreComponents(types);
  Tarvo::Module::Popup::AddPopupComponents(types);
  Tarvo::Module::Input::AddInputComponents(types);
  Tarvo::Module::Resolution::AddResolutionComponents(types);
  Tarvo::Module::HandsGuide::Scripts::AddHandsGuideComponents(types);
  Game::Wardling::Scripts::Common::AddCommonComponents(types);
  // The chapter namespaces start with an underscore because a C++ name cannot start with a digit.
  Game::Wardling::Scripts::_06_Food::AddFoodComponents(types);
  Game::Wardling::Scripts::_01_ForeignBody::AddForeignBodyComponents(types);
  Tarvo::Module::Localize::AddLocalizeComponents(types);
  Tarvo::Module::Native::AddNativeComponents(types);
  Tarvo::Module::Server::AddServerComponents(types);
  Tarvo::Module::Services::AddServicesComponents(types);
  Tarvo::Module::Sound::AddSoundComponents(types);
  Tarvo::Module::CommonScene::AddAppShellComponents(types);
  Tarvo::Module::ScreenEffect::AddScreenEffectComponents(types);
  Game::Wardling::Scripts::_04_Scrape::AddScrapeComponents(types);
  Game::Wardling::Scripts::_10_Quake::AddQuakeComponents(types);
  Game::Wardling::Scripts::_00_Lobby::AddLobbyComponents(types);
  Game::Wardling::Scripts::_00_Reward::AddRewardComponents(types);
  Game::Wardling::Scripts::_02_Sea::AddSeaComponents(types);
  Game::Wardling::Scripts::_03_Teeth::AddTeethComponents(types);
  Game::Wardling::Scripts::_05_Dog::AddDogComponents(types);
  Game::Wardling::Scripts::_07_Burn::AddBurnComponents(types);
  Game::Wardling::Scripts::_08_Shock::AddShockComponents(types);
  Game::Wardling::Scripts::_09_Fire::AddFireComponents(types);
  return types;
}

}  // namespace app
