/*
 * Wires the tester's buttons to jumps between chapters and to changes of the stored progress. Each
 * chapter button ends in Go, which writes the child and the chapter to GameData and then changes
 * the scene. ResetData and AllClear rewrite the store and return to the home scene through the
 * current game scene, so they need one to be set.
 */
#include "game/common/test_panel.h"

#include "game/common/game_scene.h"
#include "game/common/util.h"
#include "module/services/admob_controller.h"
#include "platform/device/device.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Game::Wardling::Scripts::Common {

void TestPanel::OnCreate() {
  SetActive(false);
  if (Device::IsDebugBuild()) return BindButtons();
  // The opener lies outside the panel, so destroying the panel would leave it on the screen.
  _opener->SetActive(false);
  Destroy();
}

void TestPanel::BindButtons() {
  _opener->onClick.Add(Then([this] { SetActive(!IsActiveSelf()); }));
  Find<Button>("Tools/ResetData")->onClick.Add(Then(&TestPanel::ResetData));
  Find<Button>("Tools/AllClear")->onClick.Add(Then(&TestPanel::AllClear));
  Find<Button>("Tools/ChangeMode")->onClick.Add(Then(&TestPanel::ChangeMode));

  // The buttons are named after a chapter and one of its children: "Chapters/Sea/tom".
  constexpr std::array kOpeners{
      &TestPanel::GoForeignBody, &TestPanel::GoSea,  &TestPanel::GoTeeth, &TestPanel::GoScrape, &TestPanel::GoDog,
      &TestPanel::GoFood,        &TestPanel::GoBurn, &TestPanel::GoShock, &TestPanel::GoFire,   &TestPanel::GoQuake};
  // The index serves three times: as the EContentsType value, as the place in kOpeners and as the
  // row of Contents_Character. A new or moved chapter has to keep all three in step.
  for (size_t chapter = 0; chapter < kOpeners.size(); ++chapter) {
    const auto column = Find("Chapters")->Find(EnumName(static_cast<EContentsType>(chapter)));
    for (const std::string_view child : GameData::Contents_Character[chapter]) {
      column->Find<Button>(child)->onClick.Add(Then(kOpeners[chapter], child));
    }
  }
}

void TestPanel::Go(EContentsType chapter, std::string_view characterName) {
  GameData::Instance().sceneCharacterName = characterName;
  GameData::Instance().contentsType = chapter;
  MoveScene(GameData::SceneName(chapter));
}

void TestPanel::MoveScene(std::string_view sceneName) {
  if (const auto scene = GameData::Instance().currentGameScene) {
    // A scene that is already on its way out ignores further taps, so two moves don't overlap.
    if (scene->IsLeaving()) return;
    scene->Leave();
  }
  // The last callback runs in the new scene, when this panel is gone with the old one. That is why
  // Util owns it and not the panel.
  UISetter::OnMoveToScene(sceneName, ScreenEffectType::LoadingAnimation, {},
                          Util::Instance().Then([] { Tarvo::Module::Services::AdmobController::ShowBannerAds(); }));
}

void TestPanel::ResetData() {
  Store::DeleteAll();
  Store::Save();
  GameData::Instance().currentGameScene->MoveScene(GameData::Home);
}

void TestPanel::AllClear() {
  auto& data = GameData::Instance();
  // The wipe comes first, or it would take the values set below with it.
  Store::DeleteAll();
  Store::SetInt(GameData::key_game_cycle, 2);
  Store::SetInt(GameData::key_contents_clear_count, 23);
  data.ConetntsClearEventState(0);
  Store::SetInt(GameData::key_medal_count, 9);
  Store::SetInt(GameData::key_hero_count, 2);
  data.FinishTutorial(0);
  data.currentGameScene->MoveScene(GameData::Home);
}

void TestPanel::ChangeMode() {
  GameData::Instance().isTestFastClear = !GameData::Instance().isTestFastClear;
  // The label doesn't follow the flag by itself, so it is written again after each switch.
  ShowMode();
}

void TestPanel::ShowMode() { cheat->SetText(GameData::Instance().isTestFastClear ? "Cheat" : "No Cheat"); }

void TestPanel::Describe(Fields& fields) {
  fields("cheat", cheat);
  fields("opener", _opener);
}

}  // namespace Game::Wardling::Scripts::Common
