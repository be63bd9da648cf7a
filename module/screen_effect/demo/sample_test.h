// Demo: moves between three scenes behind the effect that is picked in a list.
#pragma once

#include <string>
#include <vector>

#include "module/screen_effect/screen_data.h"
#include "platform/scene/component.h"

namespace platform {
class Button;
class Dropdown;
}  // namespace platform

namespace Tarvo::Module::ScreenEffect {

class SampleTest : public Component {
 public:
  std::vector<std::string> sampleSceneNames{"SampleScene1", "SampleScene2", "SampleScene3"};
  Ref<Dropdown> dropdown;
  Ref<Button> prevButton, nextButton;

  void OnDropDownChanged(int value);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void MoveTo(int index);

  ScreenData::ScreenEffectType _curScreenEffectType = ScreenData::ScreenEffectType::None;
};

}  // namespace Tarvo::Module::ScreenEffect
