/*
 * Resolves clip names to entries of the baked content and expands numbered ranges of names. A clip
 * is just a pointer to its entry, and an empty one answers with blank values instead of failing.
 */
#include "platform/audio/audio_clip.h"

#include "platform/assets/assets.h"

namespace platform {
namespace {

constexpr int kMostClipsInRange = 1000;

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
  AudioClip clip;
  clip._entry = Assets::Find("clip", name);
  return clip;
}

AudioClip AudioClip::FindVoice(std::string_view name, std::string_view language) {
  const AudioClip own = Find(Format("voices/{0}/{1}", language, name));
  return own ? own : Find(Format("voices/{0}", name));
}

std::string AudioClip::Name() const { return _entry ? (*_entry)["name"].AsText() : ""; }

float AudioClip::Length() const { return _entry ? (*_entry)["length"].AsFloat() : 0; }

std::string AudioClip::ReadBytes() const { return _entry ? Assets::ReadBytes((*_entry)["file"]) : ""; }

std::vector<std::string> ClipNames(std::string_view fileName) {
  const size_t tilde = fileName.find('~');
  if (tilde == std::string_view::npos) return {std::string(fileName)};

  const std::string_view head = fileName.substr(0, tilde);
  // Without an underscore rfind gives npos, and npos + 1 is 0, so the stem is empty: "8~10" gives
  // 08, 09 and 10.
  const std::string_view stem = head.substr(0, head.rfind('_') + 1);
  const std::string_view start = head.substr(stem.size());
  const auto first = ParseInt(start);
  const auto last = ParseInt(fileName.substr(tilde + 1));
  // The sign is tested before the subtraction, which therefore cannot overflow. A difference of
  // 999 still passes, for 1000 names.
  if (!first || !last || *first < 0 || *last < *first || *last - *first >= kMostClipsInRange) return {};

  // The width is a minimum: "pop_98~100" gives pop_98, pop_99 and pop_100.
  const size_t width = start.size() == 3 ? 3 : 2;
  std::vector<std::string> names;
  for (int offset = 0; offset <= *last - *first; ++offset) {
    std::string digits = ToText(*first + offset);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    names.push_back(std::string(stem) + digits);
  }
  return names;
}

void FieldCodec<AudioClip>::Read(AudioClip& field, const Data& data, const References&) {
  // A null value clears the field quietly, while a name without a clip is an error at the place
  // where it was written.
  field = data ? AudioClip::Find(data.AsText()) : AudioClip();
  if (data && !field) data.Fail(Format("there is no clip \"{0}\"", data.AsText()));
}

}  // namespace platform
