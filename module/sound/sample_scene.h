// Demo: a button for each thing that can be done with each type of sound.
#pragma once

#include <string>

#include "module/sound/sound.h"
#include "module/sound/sound_manager.h"

namespace Tarvo::Module::Sound {

// Hands button presses straight to the sound module. The start handlers play a key held in the
// scene through the facade, while the mute, pause, resume and stop handlers call the SoundManager
// singleton and act on a whole type at once. The scene keeps no handle to what it starts, so a
// sound is reached again by its key or its type.
class SampleScene : public Component {
 public:
  SoundSourceData soundData;
  std::string testBgmKey, testNarrKey, testEffKey, testUiKey, testIntervalKey;

  void OnStartBGM() { Play(testBgmKey); }
  void OnStartNarr() { Play(testNarrKey); }
  void OnStarEffect() { Play(testEffKey); }
  void OnStartUI() { Play(testUiKey); }
  void OnPlayEffectLoopWithInterval() { Play(testIntervalKey); }
  // Goes by key, where OnStopEffect goes by type and takes the other effects with it.
  void OnStopEffectLoopWithInterval() { Stop(testIntervalKey); }

  void OnMuteBgm() { SoundManager::Instance().MuteOnAllBgm(); }
  void OnMuteNarr() { SoundManager::Instance().MuteOnAllNarr(); }
  void OnMuteEffect() { SoundManager::Instance().MuteOnAllEffect(); }
  void OnMuteUI() { SoundManager::Instance().MuteOnAllUI(); }

  void OffMuteBgm() { SoundManager::Instance().MuteOffAllBgm(); }
  void OffMuteNarr() { SoundManager::Instance().MuteOffAllNarr(); }
  void OffMuteEffect() { SoundManager::Instance().MuteOffAllEffect(); }
  void OffMuteUI() { SoundManager::Instance().MuteOffAllUI(); }

  // Touches the sounds that exist at the press; one started afterwards plays although its type was
  // paused.
  void OnPauseBGM() { SoundManager::Instance().PauseAllBgm(); }
  void OnPauseNarr() { SoundManager::Instance().PauseAllNarr(); }
  void OnPauseEffect() { SoundManager::Instance().PauseAllEffect(); }
  void OnPauseUI() { SoundManager::Instance().PauseAllUI(); }

  void OnResumeBgm() { SoundManager::Instance().ResumeAllBgm(); }
  void OnResumeNarr() { SoundManager::Instance().ResumeAllNarr(); }
  void OnResumeEffect() { SoundManager::Instance().ResumeAllEffect(); }
  void OnResumeUI() { SoundManager::Instance().ResumeAllUI(); }

  void OnStopBgm() { SoundManager::Instance().StopAllBgm(); }
  // Also drops the lines still waiting for the voice, so no queued line speaks up once the current
  // one is cut.
  void OnStopNarr() { SoundManager::Instance().StopAllNarr(); }
  void OnStopEffect() { SoundManager::Instance().StopAllEffect(); }
  void OnStopUI() { SoundManager::Instance().StopAllUI(); }

  void Describe(Fields& fields) override;

 protected:
  // Wires the buttons of each column of its canvas, from the top down.
  void OnCreate() override;
};

}  // namespace Tarvo::Module::Sound
