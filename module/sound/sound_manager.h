// Plays, stops, pauses and mutes the sounds of the installed table, each on an object of its own under its type's root.
// Sounds go on across scene loads. The game mostly goes through the facade: see sound.h.
//
// Spoken words have one voice: a line played as narration while another is said waits for it, so that each is heard
// whole and in the order asked. The follow-up of a line that ends speaks first; then the lines that wait, in order.
// Effects, music and UI sounds never wait.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module/core/singleton.h"
#include "module/sound/extension.h"
#include "module/sound/sound_source_data.h"
#include "module/sound/source_object.h"

namespace Tarvo::Module::Sound {

class SoundManager : public Core::PersistentSingleton<SoundManager> {
 public:
  using Volume = std::optional<float>;  // none leaves it as it is

  static constexpr int kAnyOverlap = -1;

  Sound::Extension& Extension() const { return *_extension; }

  // Installs a copy of the table, and ends the repeat loops whose key it lacks.
  void InitSoundSourceData(SoundSourceData table);
  const SoundSource* GetSoundSourceByKey(std::string_view key);  // good until the next table is installed

  // These play a row by the named type's rules, whatever its own type is. The callback runs when the sound has ended;
  // at the next sweep when it cannot be played (an unknown key, a row without a clip, no room); never when it is
  // stopped, or when it waited for the voice and its asker dropped its callbacks first.
  SourceData PlayBGMByKey(std::string_view soundKey, float delay = 0, Action endCallback = {});
  // A line that has to wait for the voice reports the clip that it will play. While it waits, it lapses with `asker`
  // (when given) or with its callback's owner.
  SourceData PlayNarrationByKey(std::string_view soundKey, int allowOverlapCount = kAnyOverlap, float delay = 0,
                                Action endCallback = {}, const Owner* asker = nullptr);
  SourceData PlayEffectByKey(std::string_view soundKey, int allowOverlapCount = kAnyOverlap, bool loop = false,
                             float delay = 0, Action endCallback = {});
  SourceData PlayUIByKey(std::string_view soundKey, float delay = 0, Action endCallback = {});

  // The end of a sound that cannot be played comes at the next sweep all the same. Returns the empty record.
  SourceData Refuse(std::string_view key, Action endCallback);

  // --- The voice ---

  // Nothing is said, and no line waits.
  bool IsQuiet() const;
  // Runs `then` once every line said or waiting now has been heard: at once when quiet.
  void WhenQuiet(Action then);
  bool IsWaitingForVoice(std::string_view soundKey) const;
  // Drops the lines of the key that still wait for the voice; one being said goes on. True when one was dropped.
  bool LeaveOutWaiting(std::string_view soundKey);

  // The oldest sound of the key, be it sounding, paused or waiting for its start; not a line that waits for the voice.
  Ref<SourceObject> GetByKey(ESoundType type, std::string_view soundKey) const;
  Ref<SourceObject> GetBGMByKey(std::string_view soundKey) const { return GetByKey(Bgm, soundKey); }
  Ref<SourceObject> GetNarrationByKey(std::string_view soundKey) const { return GetByKey(Narration, soundKey); }
  Ref<SourceObject> GetEffectByKey(std::string_view soundKey) const { return GetByKey(Effect, soundKey); }
  Ref<SourceObject> GetUIByKey(std::string_view soundKey) const { return GetByKey(UI, soundKey); }

  void StopByKey(ESoundType type, std::string_view soundKey) { Stop(type, soundKey); }
  void StopBgmByKey(std::string_view soundKey) { Stop(Bgm, soundKey); }
  void StopNarrByKey(std::string_view soundKey) { Stop(Narration, soundKey); }
  void StopEffectByKey(std::string_view soundKey) { Stop(Effect, soundKey); }
  void StopUIByKey(std::string_view soundKey) { Stop(UI, soundKey); }

  void StopAll();
  void StopAllBgm() { Stop(Bgm); }
  void StopAllNarr() { Stop(Narration); }
  void StopAllEffect() { Stop(Effect); }
  void StopAllUI() { Stop(UI); }

  // Muting lasts, and holds for later sounds too.
  void MuteOnAll();
  void MuteOnAllBgm() { Mute(Bgm, true); }
  void MuteOnAllNarr() { Mute(Narration, true); }
  void MuteOnAllEffect() { Mute(Effect, true); }
  void MuteOnAllUI() { Mute(UI, true); }

  void MuteOffAll();
  void MuteOffAllBgm() { Mute(Bgm, false); }
  void MuteOffAllNarr() { Mute(Narration, false); }
  void MuteOffAllEffect() { Mute(Effect, false); }
  void MuteOffAllUI() { Mute(UI, false); }

  bool OnMuteBgm() const { return GroupOf(Bgm).muted; }
  bool OnMuteNarration() const { return GroupOf(Narration).muted; }
  bool OnMuteEffect() const { return GroupOf(Effect).muted; }

  // Pausing holds only for the sounds that exist now.
  void PauseAll();
  void PauseAllBgm() { SetState(Bgm, EAudioState::Pause); }
  void PauseAllNarr() { SetState(Narration, EAudioState::Pause); }
  void PauseAllEffect() { SetState(Effect, EAudioState::Pause); }
  void PauseAllUI() { SetState(UI, EAudioState::Pause); }

  void ResumeAll();
  void ResumeAllBgm() { SetState(Bgm, EAudioState::Playing); }
  void ResumeAllNarr() { SetState(Narration, EAudioState::Playing); }
  void ResumeAllEffect() { SetState(Effect, EAudioState::Playing); }
  void ResumeAllUI() { SetState(UI, EAudioState::Playing); }

  float BgmVolume() const { return GroupOf(Bgm).volume; }
  float NarrationVolume() const { return GroupOf(Narration).volume; }
  float EffectVolume() const { return GroupOf(Effect).volume; }
  float UIVolume() const { return GroupOf(UI).volume; }

  void SetDefaultVolume(Volume bgm, Volume narr, Volume effect, Volume ui);  // for later sounds, times the row's
  void ChangeVolume(Volume bgm, Volume narr, Volume effect, Volume ui);      // for those that exist, as it is

  // While any condition is false, new sounds run silently. A condition lapses with its owner.
  int AddPlayCustomCondition(const Owner& owner, std::function<bool()> condition);
  void RemovePlayCustomCondition(int id);

  // An editor's preview: takes the row's mark off after a second.
  Routine CStopStateDelayForEditor(std::string key);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  using enum ESoundType;
  static constexpr std::array kTypes{Bgm, Narration, Effect, UI};

  // The end of a sound that had no clip to play.
  struct EmptySound {
    std::string key;
    Action endCallback;
    long frame;
  };

  struct Group {
    Ref<Object> root;
    float volume = 1;
    bool muted = false;
    std::vector<EmptySound> emptySounds;
  };

  struct Condition {
    int id;
    Life life;
    std::function<bool()> holds;
  };

  struct Rules {
    ESoundType type = Bgm;
    int overlap = kAnyOverlap;
    bool loop = false;
    float delay = 0;
  };

  // A line asked for while the voice was taken; an empty key stands for an action for when all before it is said.
  struct WaitingLine {
    std::string key;
    Rules rules;
    AudioClip clip;
    float rowVolume = 1;
    Action endCallback;
    bool waitsOnEnd = false;  // the callback was given: the line lapses with its owner
    std::optional<Life> asker;

    bool Lapsed() const { return asker ? !*asker : waitsOnEnd && !endCallback; }
  };

  Group& GroupOf(ESoundType type) { return _groups[static_cast<size_t>(type)]; }
  const Group& GroupOf(ESoundType type) const { return _groups[static_cast<size_t>(type)]; }

  // Oldest first, without those that were stopped in this frame.
  std::vector<Ref<SourceObject>> Sounds(ESoundType type, std::optional<std::string_view> key = {}) const;

  const SoundSource* RowToPlay(std::string_view key);
  SourceData Play(std::string_view key, const Rules& rules, Action endCallback, const Owner* asker = nullptr);
  bool HasRoomFor(std::string_view key, const Rules& rules) const;
  SourceData Start(std::string_view key, const Rules& rules, const AudioClip& clip, float rowVolume,
                   Action endCallback);
  void PlayClip(SourceObject& sound, const AudioClip& clip, float rowVolume, const Rules& rules);
  bool VoiceIsFree() const { return !_voice || _voice->IsDoomed(); }
  void Wait(WaitingLine line);
  void PassTheVoiceOn();
  void FollowUp(const Action& action);
  bool ConditionsHold() const;

  void Stop(ESoundType type, std::optional<std::string_view> key = {});
  void Mute(ESoundType type, bool muted);
  void SetState(ESoundType type, EAudioState state);
  void NameRoot(ESoundType type);
  // The ends of sounds that had nothing to play, from the frames before this one.
  static void EndDueSounds(std::vector<EmptySound>& sounds);

  Ref<Sound::Extension> _extension;
  std::array<Group, kTypes.size()> _groups;
  std::vector<Condition> _playableConditionFunc;
  int _lastConditionId = 0;
  std::optional<SoundSourceData> _soundSourceData;

  std::vector<EmptySound> _refused;  // sounds that could not be played, whose ends come at the next sweep
  Ref<SourceObject> _voice;          // the line being said
  std::vector<WaitingLine> _waitingLines;
  // While the follow-up of an ended line runs, the lines that it asks for go before those that waited already.
  bool _inFollowUp = false;
  size_t _followUpPlace = 0;
};

}  // namespace Tarvo::Module::Sound
