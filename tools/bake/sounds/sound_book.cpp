/*
 * Checks a sound as it was written and spells it out, so that no name of an effect or a speaker
 * has to be looked up later. The Add methods fill the three maps, which must happen before Resolve
 * needs them. Resolve then works downwards: a name is replaced by its effect, a list becomes a
 * `mix`, and a map is split into one source and its options. ResolveSource goes back to Resolve
 * for nested sounds and to ResolveLine for spoken words.
 */
#include "tools/bake/sounds/sound_book.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace bake::sounds {
namespace {

using platform::Format;

// Lists, `mix` and named effects all add to the depth, so an effect that names itself ends here
// instead of recursing without end.
constexpr int kDeepestNesting = 16;

// What may stand beside a sound's source, and the range of its numbers.
struct Option {
  std::string_view name;
  float least = 0, most = 0;  // equal: a text
};

constexpr float kShortest = 0.001f, kLongest = 30;  // seconds
constexpr float kFourOctaves = 4800;                // cents

// A key that is missing here does not merely go unchecked: IsSpeaker takes it for the name of a
// speaker. The range holds for each number of a list, so the count and the time in `repeat` share
// one.
constexpr auto kOptions = std::to_array<Option>({
    {"notes"},
    {"sox"},
    {"step", kShortest, kLongest},
    {"hold", kShortest, kLongest},
    {"glide", -kFourOctaves, kFourOctaves},
    {"wobble", 0, kFourOctaves},
    {"sweep", 20, 20000},
    {"q", 0.1f, 100},
    {"length", kShortest, kLongest},
    {"attack", kShortest, kLongest},
    {"decay", kShortest, kLongest},
    {"release", kShortest, kLongest},
    {"at", 0, kLongest},
    {"pitch", -kFourOctaves, kFourOctaves},
    {"repeat", kShortest, 200},
    {"scatter", kShortest, 200},
    {"vary", 0, kFourOctaves},
    {"rise", -kFourOctaves, kFourOctaves},
    {"gain", -100, 100},
    {"cycle", kShortest, kLongest},
});

const Option* OptionNamed(std::string_view name) {
  const auto found =
      std::find_if(kOptions.begin(), kOptions.end(), [&](const Option& one) { return one.name == name; });
  return found == kOptions.end() ? nullptr : &*found;
}

void CheckRange(const Data& value, const Option& option) {
  if (option.least == option.most) return;
  if (value.IsList() && value.Size() > 0) {
    for (const Data& item : value) CheckRange(item, option);
  } else if (value.AsFloat() < option.least || value.AsFloat() > option.most) {
    value.Fail(Format("{0} must lie between {1} and {2}", option.name, option.least, option.most));
  }
}

// Decided by elimination, without a look at the known speakers, so a misspelt field passes as
// well; ResolveLine then refuses it.
bool IsSpeaker(std::string_view key) {
  return !OptionNamed(key) && key != "synth" && key != "play" && key != "mix" && key != "effect";
}

bool IsLetter(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; }

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

void AddOnce(SoundBook::Entries& entries, const std::string& name, const Data& entry) {
  // `emplace` leaves an existing entry as it is, so `first` leads to the earlier definition when
  // the name is taken.
  const auto [first, isNew] = entries.emplace(name, entry);
  const platform::Origin& origin = first->second.Where();
  if (!isNew) entry.Fail(Format("\"{0}\" is already defined at {1}:{2}", name, origin.file, origin.line));
}

}  // namespace

void SoundBook::AddVoices(const Data& document) {
  document.AllowOnly({"speakers", "respell"});
  for (const Data& speaker : document["speakers"]) {
    speaker.AllowOnly({"tempo", "pitch", "range", "throat", "flite", "hertz", "speed"});
    AddOnce(_speakers, LowerCase(speaker.Key()), speaker);
  }
  for (const Data& word : document["respell"]) AddOnce(_respellings, LowerCase(word.Key()), word);
}

void SoundBook::AddEffect(const Data& entry) { AddOnce(_effects, entry.Key(), entry); }

bool SoundBook::IsSpoken(const Data& sound) {
  return std::any_of(sound.begin(), sound.end(), [&](const Data& part) {
    // In a list the parts are layers and are searched in turn; in a map that is done for `mix`
    // alone, and the other keys are judged by their names.
    return sound.IsList() || part.Key() == "mix" ? IsSpoken(part) : IsSpeaker(part.Key());
  });
}

Data SoundBook::Resolve(const Data& sound, int depth) const {
  if (depth > kDeepestNesting) sound.Fail("this effect is made of itself");
  if (sound.IsScalar()) {
    const auto effect = _effects.find(sound.AsText());
    if (effect == _effects.end()) sound.Fail(Format("there is no effect \"{0}\"", sound.AsText()));
    return Resolve(effect->second, depth + 1);
  }

  Data resolved;
  if (sound.IsList()) {
    Data layers = Data::List();
    for (const Data& layer : sound) layers.Append(Resolve(layer, depth + 1));
    resolved.Set("mix", std::move(layers));
  } else {
    // There are two passes because the source replaces `resolved` as a whole, and an option may be
    // written before it.
    for (const Data& part : sound) {
      if (OptionNamed(part.Key())) continue;
      Data source = ResolveSource(part, depth);
      if (resolved) part.Fail("a sound has one source; put several in a list");
      resolved = std::move(source);
    }
    if (!resolved) sound.Fail("this needs an effect, or a speaker and words");
    for (const Data& part : sound) {
      if (const Option* option = OptionNamed(part.Key())) CheckRange(resolved.Set(part.Key(), part), *option);
    }
  }
  resolved.SetOrigin(sound.Where());
  return resolved;
}

Data SoundBook::ResolveSource(const Data& source, int depth) const {
  if (IsSpeaker(source.Key())) return ResolveLine(source);
  if (source.Key() == "synth" || source.Key() == "play") return Data::Map({{source.Key(), source}});
  // The wrapping keeps the options of the inner sound apart from those written beside it: an
  // effect with a gain of -3, used with a gain of -6, keeps both, where a single map would hold
  // just one.
  return Data::Map({{"mix", Data::List({Resolve(source, depth + 1)})}});
}

Data SoundBook::ResolveLine(const Data& line) const {
  const auto speaker = _speakers.find(LowerCase(line.Key()));
  if (speaker == _speakers.end()) line.Fail(Format("\"{0}\" is neither a speaker nor a field", line.Key()));

  const std::string words = line ? line.AsText() : "";
  if (std::none_of(words.begin(), words.end(), IsLetter)) line.Fail("a spoken line needs words");
  // Bytes beyond ASCII fail whether `char` is signed or not: they come out either below the space
  // or above the tilde. The respellings are put in afterwards and are not held to this rule.
  if (std::any_of(words.begin(), words.end(),
                  [](char letter) { return letter < ' ' || letter > '~' || letter == '$'; })) {
    line.Fail("a spoken line takes plain English letters and punctuation");
  }
  return Data::Map({{"say", Respell(words)}, {"voice", speaker->second}});
}

std::string SoundBook::Respell(std::string_view text) const {
  std::string respelt;
  while (!text.empty()) {
    const auto letters = static_cast<size_t>(std::find_if_not(text.begin(), text.end(), IsLetter) - text.begin());
    // At least one character is taken, or the loop would never get past punctuation. Letters are
    // matched as whole runs, so "don't" is looked up as "don", "'" and "t", and a respelling for
    // "ion" leaves "lion" alone.
    const std::string_view word = text.substr(0, std::max<size_t>(letters, 1));
    const auto other = _respellings.find(LowerCase(word));
    respelt += other == _respellings.end() ? word : other->second.AsText();
    text.remove_prefix(word.size());
  }
  return respelt;
}

}  // namespace bake::sounds
