/*
 * Gives the scene's sound table to SoundManager, then ties five columns of buttons to this class's
 * handlers. The table and the keys to try out are fields named in Describe.
 */
#include "module/sound/sample_scene.h"

#include "platform/ui/button.h"

namespace Tarvo::Module::Sound {

void SampleScene::Describe(Fields& fields) {
  fields("soundData", soundData);
  fields("testBgmKey", testBgmKey);
  fields("testNarrKey", testNarrKey);
  fields("testEffKey", testEffKey);
  fields("testUiKey", testUiKey);
  fields("testIntervalKey", testIntervalKey);
}

void SampleScene::OnCreate() {
  SoundManager::Instance().InitSoundSourceData(soundData);

  using S = SampleScene;
  // Pairs by position alone: the first operation goes to the first button found under the column,
  // so the lists below must follow the scene's button order. A column needs at least as many
  // buttons as operations; further ones stay unwired.
  const auto wire = [this](std::string_view column, std::initializer_list<void (S::*)()> operations) {
    const auto buttons = Find(column)->GetAllInChildren<Button>(Search::All);
    size_t row = 0;
    for (const auto operation : operations) buttons.at(row++)->onClick.Add(Then(operation));
  };
  wire("Canvas/Music", {&S::OnStartBGM, &S::OnMuteBgm, &S::OffMuteBgm, &S::OnPauseBGM, &S::OnResumeBgm, &S::OnStopBgm});
  wire("Canvas/Narration",
       {&S::OnStartNarr, &S::OnMuteNarr, &S::OffMuteNarr, &S::OnPauseNarr, &S::OnResumeNarr, &S::OnStopNarr});
  wire("Canvas/Effect", {&S::OnStarEffect, &S::OnMuteEffect, &S::OffMuteEffect, &S::OnPauseEffect, &S::OnResumeEffect,
                         &S::OnStopEffect});
  wire("Canvas/UI", {&S::OnStartUI, &S::OnMuteUI, &S::OffMuteUI, &S::OnPauseUI, &S::OnResumeUI, &S::OnStopUI});
  wire("Canvas/Repeat", {&S::OnPlayEffectLoopWithInterval, &S::OnStopEffectLoopWithInterval});
}

}  // namespace Tarvo::Module::Sound
