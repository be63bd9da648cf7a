// What is this game's own on the home screen: its title and its sounds.
#pragma once

#include <vector>

#include "module/sound/sound_source_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Pimlo::Fennoly::Scripts::Home {

class Home : public platform::Component {
 public:
  static constexpr auto kNameInScenes = "HomeScreen";

  platform::Ref<platform::Image> title;
  Tarvo::Module::Sound::SoundSourceData soundSourceData;
  std::vector<platform::Ref<platform::Button>> soundButtons;  // their clicks call PlayButtonSound

  void PlayButtonSound();
  void Describe(platform::Fields& fields) override;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Pimlo::Fennoly::Scripts::Home
