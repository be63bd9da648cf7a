/*
 * Turns a key into a sounding object and sees it through to its end. A play call looks up the row,
 * picks a clip and then starts it, queues it for the voice or refuses it; what starts becomes a
 * child of its type's root. OnFrame polls those children, discards the ones that have ended and
 * runs their callbacks, along with those of sounds that had nothing to play. Narration shares one
 * voice, so its lines may pass through _waitingLines until the voice falls free.
 * InitSoundSourceData has to come before the first play, or the key is refused.
 */
#include "module/sound/sound_manager.h"

#include <algorithm>

#include "module/sound/util.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"

namespace Tarvo::Module::Sound {
namespace {

constexpr std::string_view _SOUND_ROOT_TYPE_NAME_FORMAT = "===[{0}]({1})==========================================";
constexpr std::array kTypeLabels{"BGM", "NARRATION", "EFFECT", "UI"};

// A paused source is not playing either, so the recorded state keeps a paused sound from being
// taken for a finished one. A source that loops does not count as ended.
bool HasEnded(const SourceObject& sound) {
  const Ref<AudioSource> source = sound.Get<AudioSource>();
  return !source->IsPlaying() && !source->loop && sound.sourceData.eState != EAudioState::Pause;
}

// Leaves OnEndCallback unrun, which is why a stopped sound reports no end. Once doomed, the object
// is passed over by Sounds and no longer holds the voice.
void Discard(SourceObject& sound) {
  sound.Get<AudioSource>()->Stop();
  sound.Destroy();
}

}  // namespace

void SoundManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A second manager stops here, before it makes an extension or any roots of its own.
  if (Registered() != this) return;
  _extension = AddChild("Extension")->Add<Sound::Extension>();
  for (const ESoundType type : kTypes) {
    GroupOf(type).root = AddChild("");
    NameRoot(type);
  }
}

void SoundManager::InitSoundSourceData(SoundSourceData table) {
  _soundSourceData = std::move(table);
  _soundSourceData->Init();
  // Comes last, so that the loops are checked against the new table and not the one just replaced.
  _extension->StopLoopsWithoutRow();
}

const SoundSource* SoundManager::GetSoundSourceByKey(std::string_view key) {
  return _soundSourceData ? Util::GetSoundSourceNull(*_soundSourceData, key) : nullptr;
}

// --- Playing ---

SourceData SoundManager::PlayBGMByKey(std::string_view soundKey, float delay, Action endCallback) {
  // The loop flag keeps HasEnded false, so while it is set the callback runs only for a key that
  // is refused or a row without a clip.
  return Play(soundKey, {.type = Bgm, .loop = true, .delay = delay}, std::move(endCallback));
}

SourceData SoundManager::PlayNarrationByKey(std::string_view soundKey, int allowOverlapCount, float delay,
                                            Action endCallback, const Owner* asker) {
  return Play(soundKey, {.type = Narration, .overlap = allowOverlapCount, .delay = delay}, std::move(endCallback),
              asker);
}

SourceData SoundManager::PlayEffectByKey(std::string_view soundKey, int allowOverlapCount, bool loop, float delay,
                                         Action endCallback) {
  return Play(soundKey, {Effect, allowOverlapCount, loop, delay}, std::move(endCallback));
}

SourceData SoundManager::PlayUIByKey(std::string_view soundKey, float delay, Action endCallback) {
  return Play(soundKey, {.type = UI, .delay = delay}, std::move(endCallback));
}

const SoundSource* SoundManager::RowToPlay(std::string_view key) {
  if (const SoundSource* row = GetSoundSourceByKey(key)) return row;
  if (_soundSourceData) {
    Log::Error("SoundSource is null. 사운드를 찾을 수 없습니다. : {0}", key);
    Log::Info("길이가 0인 SourceData를 반환합니다.");
  } else {
    Log::Error("_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요.");
  }
  Log::Missing("sound key", key);
  return nullptr;
}

SourceData SoundManager::Play(std::string_view key, const Rules& rules, Action endCallback, const Owner* asker) {
  const SoundSource* row = RowToPlay(key);
  if (!row) return Refuse(key, std::move(endCallback));

  Group& group = GroupOf(rules.type);
  if (!row->HasClip()) {
    Log::Missing("clip", row->fileName);
    group.emptySounds.push_back({row->key, std::move(endCallback), Time::Frame()});
    return {};
  }
  // Picked before the line may have to wait, so that the record returned for a waiting line
  // already gives the name and length of the clip to be said.
  const AudioClip clip = Util::SelectRandom(row->clips);
  if (rules.overlap == 0) {
    Log::Error("allowOverlapPlay : Please enter a value other than zero : {0}", rules.overlap);
    return Refuse(key, std::move(endCallback));
  }
  // A free voice is not enough while lines wait: a newcomer goes behind them. Only what FollowUp
  // runs may take the free voice ahead of the queue.
  if (rules.type == Narration && (!VoiceIsFree() || (!_waitingLines.empty() && !_inFollowUp))) {
    // Read on its own line because the list below moves endCallback out before it reaches this
    // member.
    const bool waitsOnEnd = static_cast<bool>(endCallback);
    Wait({row->key, rules, clip, row->volume, std::move(endCallback), waitsOnEnd,
          asker ? std::optional<Life>(asker->PendingLifetime()) : std::nullopt});
    return {row->key, rules.type, EAudioState::Playing, clip.Length(), clip.Name(), rules.delay};
  }
  if (!HasRoomFor(key, rules)) return Refuse(key, std::move(endCallback));
  return Start(row->key, rules, clip, row->volume, std::move(endCallback));
}

// What cannot be played still ends, at the next sweep, so that nothing waits for it for ever.
SourceData SoundManager::Refuse(std::string_view key, Action endCallback) {
  if (endCallback) _refused.push_back({std::string(key), std::move(endCallback), Time::Frame()});
  return {};
}

SourceData SoundManager::Start(std::string_view key, const Rules& rules, const AudioClip& clip, float rowVolume,
                               Action endCallback) {
  Group& group = GroupOf(rules.type);
  const std::string name =
      Format("[{0}] {1} : {2}", kTypeLabels[static_cast<size_t>(rules.type)], group.root->ChildCount(), key);
  const Ref<SourceObject> sound = group.root->AddChild(name)->Add<SourceObject>();
  sound->sourceData = {std::string(key), rules.type, EAudioState::Playing, clip.Length(), clip.Name(), rules.delay};
  sound->OnEndCallback = std::move(endCallback);
  // The line holds the voice from here on, its delay included, so a second line asked for in the
  // same frame already waits.
  if (rules.type == Narration) _voice = sound;
  Trace::Emit("sound", {{"key", key}, {"length", clip.Length()}});
  PlayClip(*sound, clip, rowVolume, rules);
  return sound->sourceData;
}

// --- The voice ---

// A line that is asked for again while it waits, with nothing to follow it, waits once: a cry on a timer.
void SoundManager::Wait(WaitingLine line) {
  if (!line.waitsOnEnd && IsWaitingForVoice(line.key)) return;
  if (_inFollowUp) {
    // Counting up keeps the follow-up's own order. With X and Y waiting, a follow-up that asks for
    // A, B and C starts A at once, puts B at 0 and C at 1, and leaves B, C, X, Y.
    _waitingLines.insert(_waitingLines.begin() + static_cast<std::ptrdiff_t>(_followUpPlace++), std::move(line));
  } else {
    _waitingLines.push_back(std::move(line));
  }
}

bool SoundManager::IsQuiet() const { return VoiceIsFree() && _waitingLines.empty(); }

void SoundManager::WhenQuiet(Action then) {
  if (IsQuiet()) return then();
  // The empty key makes PassTheVoiceOn run the callback instead of starting a sound, and
  // waitsOnEnd lets the entry lapse with the callback's owner.
  _waitingLines.push_back({.endCallback = std::move(then), .waitsOnEnd = true});
}

bool SoundManager::IsWaitingForVoice(std::string_view soundKey) const {
  return std::any_of(_waitingLines.begin(), _waitingLines.end(),
                     [&](const WaitingLine& line) { return line.key == soundKey && !line.Lapsed(); });
}

bool SoundManager::LeaveOutWaiting(std::string_view soundKey) {
  // Asked before the erase, which also removes lapsed lines of the key; those do not count towards
  // the result.
  const bool waited = IsWaitingForVoice(soundKey);
  std::erase_if(_waitingLines, [&](const WaitingLine& line) { return line.key == soundKey; });
  return waited;
}

void SoundManager::FollowUp(const Action& action) {
  _inFollowUp = true;
  // Each follow-up begins again at the head of the queue, so its lines go before any that an
  // earlier one left waiting.
  _followUpPlace = 0;
  action();
  _inFollowUp = false;
}

// Says the next line that is still wanted, running the waits that come before it.
void SoundManager::PassTheVoiceOn() {
  while (VoiceIsFree() && !_waitingLines.empty()) {
    // Taken off the queue before it is acted on, since the action may itself add or drop waiting
    // lines. A started line takes the voice and so ends the loop; a lapsed line or an action lets
    // it go on.
    WaitingLine line = std::move(_waitingLines.front());
    _waitingLines.erase(_waitingLines.begin());
    if (line.Lapsed()) continue;
    if (line.key.empty()) {
      FollowUp(line.endCallback);
    } else {
      Start(line.key, line.rules, line.clip, line.rowVolume, std::move(line.endCallback));
    }
  }
}

bool SoundManager::HasRoomFor(std::string_view key, const Rules& rules) const {
  // With an overlap of 2, one existing sound of the key leaves room (1 < 2) and two do not. Paused
  // sounds count, stopped ones do not.
  return rules.overlap < 0 || static_cast<int>(Sounds(rules.type, key).size()) < rules.overlap;
}

void SoundManager::PlayClip(SourceObject& sound, const AudioClip& clip, float rowVolume, const Rules& rules) {
  const Ref<AudioSource> source = sound.Add<AudioSource>();
  source->clip = clip;
  source->loop = rules.loop;
  // The type's volume scales the row's: 0.5 and 0.8 give 0.4.
  source->volume = GroupOf(rules.type).volume * rowVolume;
  source->mute = GroupOf(rules.type).muted;
  if (!ConditionsHold()) {
    Log::Info("SoundManager => 사운드 출력조건이 맞지 않아 사운드가 출력되지 않습니다.");
    // The clip still runs, only unheard, so its end and its callback come at the usual time.
    source->volume = 0;
  }
  source->Play(rules.delay);
}

int SoundManager::AddPlayCustomCondition(const Owner& owner, std::function<bool()> condition) {
  // Ids count up from 1 and are not used again, so an old id cannot remove a later condition.
  _playableConditionFunc.push_back({++_lastConditionId, owner.Lifetime(), std::move(condition)});
  return _lastConditionId;
}

void SoundManager::RemovePlayCustomCondition(int id) {
  std::erase_if(_playableConditionFunc, [id](const Condition& condition) { return condition.id == id; });
}

bool SoundManager::ConditionsHold() const {
  // A copy, so that a condition which adds or removes conditions while it is asked does not
  // disturb the walk.
  const std::vector<Condition> conditions = _playableConditionFunc;
  // A condition whose owner is gone counts as holding, and with no conditions at all the answer is
  // true.
  return std::all_of(conditions.begin(), conditions.end(),
                     [](const Condition& condition) { return !condition.life || condition.holds(); });
}

// --- The sounds that exist ---

std::vector<Ref<SourceObject>> SoundManager::Sounds(ESoundType type, std::optional<std::string_view> key) const {
  auto sounds = GroupOf(type).root->GetAllInChildren<SourceObject>();
  std::erase_if(sounds, [&](const auto& sound) { return sound->IsDoomed() || (key && sound->sourceData.key != *key); });
  return sounds;
}

Ref<SourceObject> SoundManager::GetByKey(ESoundType type, std::string_view soundKey) const {
  const auto sounds = Sounds(type, soundKey);
  return sounds.empty() ? nullptr : sounds.front();
}

void SoundManager::Stop(ESoundType type, std::optional<std::string_view> key) {
  for (const auto& sound : Sounds(type, key)) Discard(*sound);
  std::erase_if(GroupOf(type).emptySounds, [&](const EmptySound& sound) { return !key || sound.key == *key; });
  if (type == Narration) {
    // Without a key this also removes the actions left by WhenQuiet, which then do not run.
    std::erase_if(_waitingLines, [&](const WaitingLine& line) { return !key || line.key == *key; });
  }
}

void SoundManager::Mute(ESoundType type, bool muted) {
  GroupOf(type).muted = muted;
  for (const auto& sound : Sounds(type)) sound->Get<AudioSource>()->mute = muted;
}

void SoundManager::SetState(ESoundType type, EAudioState state) {
  for (const auto& sound : Sounds(type)) {
    // HasEnded relies on this record. A paused line also keeps the voice, so the lines behind it
    // wait until it is resumed or stopped.
    sound->sourceData.eState = state;
    const Ref<AudioSource> source = sound->Get<AudioSource>();
    state == EAudioState::Pause ? source->Pause() : source->UnPause();
  }
}

void SoundManager::StopAll() {
  for (const ESoundType type : kTypes) Stop(type);
}

void SoundManager::MuteOnAll() {
  for (const ESoundType type : kTypes) Mute(type, true);
}

void SoundManager::MuteOffAll() {
  for (const ESoundType type : kTypes) Mute(type, false);
}

void SoundManager::PauseAll() {
  for (const ESoundType type : kTypes) SetState(type, EAudioState::Pause);
}

void SoundManager::ResumeAll() {
  for (const ESoundType type : kTypes) SetState(type, EAudioState::Playing);
}

void SoundManager::SetDefaultVolume(Volume bgm, Volume narr, Volume effect, Volume ui) {
  // The order must match ESoundType, because the position in this array is used as the group's
  // index.
  const std::array volumes{bgm, narr, effect, ui};
  for (size_t type = 0; type < volumes.size(); ++type)
    _groups[type].volume = volumes[type].value_or(_groups[type].volume);
}

void SoundManager::ChangeVolume(Volume bgm, Volume narr, Volume effect, Volume ui) {
  const std::array volumes{bgm, narr, effect, ui};
  for (size_t type = 0; type < volumes.size(); ++type) {
    for (const auto& sound : Sounds(kTypes[type])) {
      float& volume = sound->Get<AudioSource>()->volume;
      // Replaces the volume outright, the row's share included: a sound at 0.4 given 0.8 plays at
      // 0.8.
      volume = volumes[type].value_or(volume);
    }
  }
}

// --- Each frame ---

void SoundManager::OnFrame() {
  for (const ESoundType type : kTypes) NameRoot(type);

  // Listed before any callback runs, so a sound started during this sweep is first looked at in
  // the next one.
  const auto sounds = GetAllInChildren<SourceObject>();
  for (const ESoundType type : kTypes) EndDueSounds(GroupOf(type).emptySounds);
  EndDueSounds(_refused);
  // A sound is gone before its end runs, so that the end may play the same key again.
  for (const auto& sound : sounds) {
    // A callback earlier in the sweep may have stopped this sound, and then its own end must not
    // run.
    if (sound->IsDoomed() || !HasEnded(*sound)) continue;
    const Action ended = sound->OnEndCallback.Take();
    Discard(*sound);
    if (sound != _voice) {
      ended();
      continue;
    }
    // The voice is already free here, so the first line that the callback asks for can start at
    // once.
    FollowUp(ended);
    PassTheVoiceOn();
  }
  PassTheVoiceOn();  // after a line was stopped
}

void SoundManager::NameRoot(ESoundType type) {
  Object& root = *GroupOf(type).root;
  root.SetName(Format(_SOUND_ROOT_TYPE_NAME_FORMAT, EnumName(type), root.ChildCount()));
}

// One at a time, since a callback may stop the others or add more.
void SoundManager::EndDueSounds(std::vector<EmptySound>& sounds) {
  // Entries are added in frame order, so the first that is not due ends the loop. One refused in
  // frame 41 ends in 42; if its callback is refused again, the new entry bears 42 and waits for
  // 43, which keeps the loop finite.
  while (!sounds.empty() && sounds.front().frame < Time::Frame()) {
    const Action endCallback = sounds.front().endCallback;
    sounds.erase(sounds.begin());
    endCallback();
  }
}

// Takes the key by value because the routine outlives the call, and looks the row up after the
// wait because the table may have been replaced meanwhile.
Routine SoundManager::CStopStateDelayForEditor(std::string key) {
  co_await Wait::Seconds(1);
  SoundSource* row = _soundSourceData ? _soundSourceData->GetSoundSourceByKey(key) : nullptr;
  if (row) row->playing = false;
}

}  // namespace Tarvo::Module::Sound
