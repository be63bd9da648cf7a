/*
 * Wires two buttons to the neighbouring scenes in sampleSceneNames and runs the chosen effect
 * around the load. The choice lives in the ScreenData service as well as in this component, so the
 * SampleTest of the next scene starts with the same one.
 */
#include "module/screen_effect/demo/sample_test.h"

#include <algorithm>

#include "module/screen_effect/screen_effect_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"

namespace Tarvo::Module::ScreenEffect {

using ScreenEffectType = ScreenData::ScreenEffectType;

void SampleTest::Describe(Fields& fields) {
  fields("dropdown", dropdown);
  fields("prevButton", prevButton);
  fields("nextButton", nextButton);
  fields("sampleSceneNames", sampleSceneNames);
}

void SampleTest::OnCreate() {
  const auto found = std::find(sampleSceneNames.begin(), sampleSceneNames.end(), Scenes::ActiveName());
  // With three names, index 1 shows both buttons, leading to 0 and 2, and index 2 hides the next
  // button. A scene that is not in the list gets -1, which shows only the next button, leading to
  // 0.
  const int index = found == sampleSceneNames.end() ? -1 : static_cast<int>(found - sampleSceneNames.begin());
  const bool isLast = index + 1 >= std::ssize(sampleSceneNames);
  prevButton->onClick.Add(Then(&SampleTest::MoveTo, index - 1));
  nextButton->onClick.Add(Then(&SampleTest::MoveTo, index + 1));
  prevButton->SetActive(isLast || index > 0);
  nextButton->SetActive(!isLast);
  ScreenEffectManager::Instance().SetEnabled(true);
}

void SampleTest::OnFirstFrame() {
  _curScreenEffectType = Service<ScreenData>().curScreenEffectType;
  dropdown->SetValue(static_cast<int>(_curScreenEffectType));
  // Added after SetValue, so setting the starting choice does not come back through
  // OnDropDownChanged.
  dropdown->onValueChanged.Add(Then(&SampleTest::OnDropDownChanged));
}

void SampleTest::OnDropDownChanged(int value) {
  // Both copies must change together: MoveTo reads the member, and OnFirstFrame reads the service.
  Service<ScreenData>().curScreenEffectType = _curScreenEffectType = static_cast<ScreenEffectType>(value);
}

// What runs after the load belongs to the facade, since this scene is gone by then.
void SampleTest::MoveTo(int index) {
  constexpr float kLinger = 3;
  constexpr float kSliderStep = 0.05f;
  ScreenExtension& effects = *ScreenEffectManager::Instance().Extension;
  // The action holds its own copy of the name, so it does not depend on this component's list when
  // it runs. An index outside the list makes at() throw here, before any effect starts.
  const Action load = Then([targetScene = sampleSceneNames.at(index)] { Scenes::Load(targetScene); });

  switch (_curScreenEffectType) {
    case ScreenEffectType::Fade: return effects.FadeInWithWhite(load, effects.Then([&effects] { effects.FadeOut(); }));
    case ScreenEffectType::LoadingSpine:
      return effects.ShowLoadingSpine(load, effects.Then(&ScreenExtension::HideLoadingSpine, kLinger, Action()));
    // This case and the sprite one start their view and then call load themselves, while the two
    // above hand load to the effect.
    case ScreenEffectType::LoadingProgress:
      effects.ShowLoadingProgress(true, ScreenExtension::kDefaultFrameRate, kSliderStep,
                                  effects.Then(&ScreenExtension::HideLoadingProgress, kLinger));
      return load();
    case ScreenEffectType::LoadingAnimation:
      effects.ShowLoadingSprite(ScreenExtension::kDefaultFrameRate, true,
                                effects.Then(&ScreenExtension::HideLoadingSprite, kLinger));
      return load();
    // With None picked the buttons change no scene.
    default: return;
  }
}

}  // namespace Tarvo::Module::ScreenEffect
