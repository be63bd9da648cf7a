/*
 * Shows that the mute control's toggles start from the sound manager's flags and write back to
 * them, a lit toggle meaning a sound that is not muted.
 */
#include "app_shell/home/mute_control.h"

#include "module/sound/sound_manager.h"
#include "tests/support/game_test.h"

namespace Tarvo::Module::CommonScene::Scripts::Home {
namespace {

using MuteControlTest = tests::GameTest;

TEST_F(MuteControlTest, MirrorsTheMuteFlagsAndSwitchesThem) {
  Sound::SoundManager& sound = Sound::SoundManager::Instance();
  // Muting before the control exists makes its toggles take up a state they did not set
  // themselves.
  sound.MuteOnAllBgm();
  Add("{/Camera: {Camera: }, /Canvas: {prefab: ui/canvas, /Mute: {prefab: home/mute_control}}}");
  Frames(1);
  const auto control = Find<MuteControl>("Canvas/Mute");
  EXPECT_FALSE(control->IsActive());
  EXPECT_TRUE(!control->bgm->IsOn() && control->effect->IsOn() && control->narration->IsOn());
  EXPECT_TRUE(sound.OnMuteBgm());

  control->SetActive(true);
  Frames(1);
  Tap("Canvas/Mute/Button");
  Tap("Canvas/Mute/Panel/music");
  Tap("Canvas/Mute/Panel/voice");
  EXPECT_TRUE(!sound.OnMuteBgm() && !sound.OnMuteEffect() && sound.OnMuteNarration());
  Tap("Canvas/Mute/Button");
  EXPECT_FALSE(control->panel->IsActive());
}

}  // namespace
}  // namespace Tarvo::Module::CommonScene::Scripts::Home
