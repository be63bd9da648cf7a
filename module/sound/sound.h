// The short way to the sound manager's facade:
//
//   Sound::Play("narr_safe_20", Then(&Stage::StartStep, kRinse));
//
// Extension says what each call does; docs/sound.md says how a key gets its sound.
#pragma once

#include <string_view>

#include "module/sound/source_object.h"

namespace Tarvo::Module::Sound {

SourceData Play(std::string_view key, Action onEnded = {});
// A line that is left out if it is still waiting for the voice when `asker` drops its callbacks.
SourceData Say(const Owner& asker, std::string_view key, Action onEnded = {});
// When every line said or waiting now has been heard.
void WhenQuiet(Action then);
void Stop(std::string_view key);
bool IsPlaying(std::string_view key);

// For keys that a scene may leave empty.
void PlayIfSet(std::string_view key);

}  // namespace Tarvo::Module::Sound
