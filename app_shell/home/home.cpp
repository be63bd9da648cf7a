/*
 * Prepares the game's own part of the home screen on its first frame: it hides the banner ad,
 * sizes the title and starts the sounds.
 */
#include "app_shell/home/home.h"

#include "module/services/admob_controller.h"
#include "module/sound/sound.h"
#include "module/sound/sound_manager.h"

namespace Pimlo::Fennoly::Scripts::Home {

namespace Sound = Tarvo::Module::Sound;

void Home::Describe(platform::Fields& fields) {
  fields("title", title);
  fields("soundSourceData", soundSourceData);
  fields("soundButtons", soundButtons);
}

void Home::OnFirstFrame() {
  Tarvo::Module::Services::AdmobController::HideBannerAds();
  title->SetNativeSize();
  // The manager gets this screen's sounds first, because the music and the button effect are then
  // played by name.
  Sound::SoundManager::Instance().InitSoundSourceData(soundSourceData);
  Sound::Play("bgm_home");
  for (const auto& button : soundButtons) button->onClick.Add(Then(&Home::PlayButtonSound));
}

void Home::PlayButtonSound() { Sound::Play("eff_button_17"); }

}  // namespace Pimlo::Fennoly::Scripts::Home
