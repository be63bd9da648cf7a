/*
 * Looks up a key's row and routes the sound by its type to the matching SoundManager call. Play,
 * Say and Play3D all go through the private Play, where a non-null asker marks a line from Say.
 * Effects with an interval run as routines of this component, one per key in _loopEffectDict, so
 * they are stopped here and not through the manager.
 */
#include "module/sound/extension.h"

#include "module/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace Tarvo::Module::Sound {
namespace {

const SoundSource* RowOrError(std::string_view key) {
  const SoundSource* row = SoundManager::Instance().GetSoundSourceByKey(key);
  if (!row) {
    Log::Error("사운드 소스를 찾을 수 없습니다. {0}", key);
    Log::Missing("sound key", key);
  }
  return row;
}

}  // namespace

SourceData Extension::Play(std::string_view key, Action onEnded) { return Play(key, std::move(onEnded), nullptr); }

SourceData Extension::Say(const Owner& asker, std::string_view key, Action onEnded) {
  return Play(key, std::move(onEnded), &asker);
}

void Extension::WhenQuiet(Action then) { SoundManager::Instance().WhenQuiet(std::move(then)); }

SourceData Extension::Play(std::string_view key, Action onEnded, const Owner* asker) {
  SoundManager& manager = SoundManager::Instance();
  const SoundSource* row = RowOrError(key);
  // Refuse takes over onEnded, so a caller that chains on the sound's end is not left waiting.
  if (!row) return manager.Refuse(key, std::move(onEnded));

  switch (row->type) {
    case ESoundType::Bgm:
      // Has to come before StopAllBgm, which would otherwise cut off the very music that should go
      // on. Nothing new starts, so this onEnded is dropped.
      if (IsPlaying(key)) return {};
      manager.StopAllBgm();
      return manager.PlayBGMByKey(key, row->delay, std::move(onEnded));
    case ESoundType::Narration:
      return manager.PlayNarrationByKey(key, row->overlap, row->delay, std::move(onEnded), asker);
    case ESoundType::Effect:
      if (!row->RepeatsWithInterval()) {
        return manager.PlayEffectByKey(key, row->overlap, row->loop, row->delay, std::move(onEnded));
      }
      PlayEffectLoopWithInterval(row->key, row->delay, row->interval);
      // The repetition has no end of its own, so onEnded is not passed on and the length is -1.
      return {.length = -1};
    case ESoundType::UI: return manager.PlayUIByKey(key, row->delay, std::move(onEnded));
  }
  return {};
}

SourceData Extension::Play3D(std::string_view key, Vec3 position, float min, float max, float spatialblend,
                             float dopplerLevel, Action onEnded) {
  SoundManager& manager = SoundManager::Instance();
  const SoundSource* row = manager.GetSoundSourceByKey(key);
  // Asked before Play, since afterwards music that has just been started would look the same as
  // music that was already on.
  const bool musicGoesOn = row && row->type == ESoundType::Bgm && IsPlaying(key);
  SourceData played = Play(key, std::move(onEnded));
  if (!row || musicGoesOn || !row->HasClip()) return played;

  if (const Ref<SourceObject> sound = manager.GetByKey(row->type, key)) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<AudioSource> source = sound->Get<AudioSource>();
    // Taking the camera's z leaves only x and y to count for the distance. A sound 3 to the right
    // and 4 above the camera is 5 away, whatever position.z holds.
    source->SetPosition({position.x, position.y, camera ? camera->Position().z : 0});
    source->spatialBlend = spatialblend;
    source->minDistance = min;
    source->maxDistance = max;
    source->dopplerLevel = dopplerLevel;
  }
  return played;
}

void Extension::Stop(std::string_view key) {
  // Done before the row is looked up, so a loop whose row has gone can still be stopped.
  StopEffectLoopWithInterval({std::string(key)});
  const SoundSource* row = RowOrError(key);
  if (row && !row->RepeatsWithInterval()) SoundManager::Instance().StopByKey(row->type, key);
}

bool Extension::IsPlaying(std::string_view key) const {
  SoundManager& manager = SoundManager::Instance();
  const SoundSource* row = manager.GetSoundSourceByKey(key);
  return row && (manager.GetByKey(row->type, key) || manager.IsWaitingForVoice(key));
}

void Extension::StopEffectLoopWithInterval(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // Extract takes the task out of the map, so the key can be started again; a key without a loop
    // yields an empty node and is skipped.
    if (auto loop = _loopEffectDict.extract(key)) loop.mapped().Cancel();
  }
}

void Extension::StopAllEffectLoopWithInterval() {
  StopRoutines();
  // Entries left behind would make PlayEffectLoopWithInterval take the stopped loops for running
  // ones.
  _loopEffectDict.clear();
}

void Extension::StopLoopsWithoutRow() {
  // Collected first, because stopping a loop erases its entry and would invalidate the iterator of
  // the loop below.
  std::vector<std::string> orphans;
  for (const auto& [key, loop] : _loopEffectDict) {
    if (!SoundManager::Instance().GetSoundSourceByKey(key)) orphans.push_back(key);
  }
  StopEffectLoopWithInterval(orphans);
}

void Extension::PlayEffectLoopWithInterval(const std::string& key, float delay, float interval) {
  // A loop already running keeps its own delay and interval.
  if (!_loopEffectDict.contains(key))
    _loopEffectDict[key] = StartRoutine(CPlayEffectLoopWithInterval(key, delay, interval));
}

// The key is taken by value because the routine outlives the call that starts it.
Routine Extension::CPlayEffectLoopWithInterval(std::string key, float delay, float interval) {
  co_await Wait::Seconds(delay);
  while (true) {
    const float length = SoundManager::Instance().PlayEffectByKey(key).length;
    // With a delay of 1, a length of 2 and an interval of 3, the effect starts at about 1, 6 and
    // 11 seconds.
    co_await Wait::Seconds(length + interval);
  }
}

}  // namespace Tarvo::Module::Sound
