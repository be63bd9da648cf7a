// A baked sound: a light value that knows its length without touching the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/fields.h"

namespace platform {

class AudioClip {
 public:
  AudioClip() = default;

  // "effects/pop", "music/lobby". Empty, without a message, when there is no such clip.
  static AudioClip Find(std::string_view name);

  // A spoken line by its key: the language's own recording if it has one, else the voice that all languages share.
  static AudioClip FindVoice(std::string_view name, std::string_view language);

  explicit operator bool() const { return _entry != nullptr; }

  std::string Name() const;       // without its folder
  float Length() const;           // seconds; 0 when empty
  std::string ReadBytes() const;  // Ogg Opus

 private:
  const Data* _entry = nullptr;
};

// The clips that a file name stands for: "pop" is itself, "pop_8~10" is pop_08, pop_09 and pop_10, and a start of
// three digits gives three digits. A malformed or huge range gives none.
std::vector<std::string> ClipNames(std::string_view fileName);

// In a scene: `audioClip: effects/pop`.
template <>
struct FieldCodec<AudioClip> {
  static void Read(AudioClip& field, const Data& data, const References&);
};

}  // namespace platform
