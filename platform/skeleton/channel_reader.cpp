/*
 * Turns one line of a clip's content into a Clip. The line's key names a bone and, after a dot,
 * what to change on it; the value is a single entry, or a list or map of keys over time. ReadSide
 * picks the parser by the key, and apart from waves they all get their keys from ReadKeys. A key
 * for a pair of bones is read twice, the second time by a reader with the mirroring turned over,
 * which swaps the sides in names and the signs of sided values.
 */
#include "platform/skeleton/channel_reader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/skeleton/rig.h"

namespace platform {
namespace {

using Clips::Arrival;
using Clips::Key;
using Clips::Target;
using Clips::WaveShape;

template <class T>
using Named = std::pair<std::string_view, T>;

// Rigs are written in pixels with y down and clockwise degrees.
struct NumberChannel {
  Channel channel;
  float factor = 1;
  // True where the mirrored side needs the opposite sign, as x and turn do.
  bool sided = false;
};

constexpr Named<NumberChannel> kNumberChannels[] = {
    {"x", {Channel::kX, 1 / kPixelsPerUnit, true}},
    {"y", {Channel::kY, -1 / kPixelsPerUnit}},
    {"turn", {Channel::kTurn, -1, true}},
    {"scale", {Channel::kScale}},
    {"sx", {Channel::kScaleX}},
    {"sy", {Channel::kScaleY}},
    {"squash", {Channel::kSquash}},
    {"upright", {Channel::kUpright}},
    {"alpha", {Channel::kAlpha}},
};

constexpr Named<Ease> kEases[] = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear},      {"in", Ease::InQuad},
    {"out", Ease::OutQuad},      {"back", Ease::OutBack},       {"windup", Ease::InBack},
    {"bounce", Ease::OutBounce}, {"elastic", Ease::OutElastic}, {"step", Ease::Linear},
};

constexpr Named<WaveShape> kWaves[] = {
    {"sine", WaveShape::kSine}, {"pulse", WaveShape::kPulse}, {"hop", WaveShape::kHop}, {"shake", WaveShape::kShake}};

constexpr Named<Bend> kBends[] = {
    {"out", Bend::kOut},   {"in", Bend::kIn},       {"up", Bend::kUp},        {"down", Bend::kDown},
    {"left", Bend::kLeft}, {"right", Bend::kRight}, {"cw", Bend::kClockwise}, {"ccw", Bend::kCounterClockwise}};

// Looks a name up in one of the tables above and throws when it is not there. `what` ends the
// message, so it needs its article: "an ease".
template <class T, std::size_t kCount>
T Choose(const Named<T> (&table)[kCount], std::string_view name, std::string_view what, Origin origin) {
  for (const auto& [key, value] : table) {
    if (key == name) return value;
  }
  throw ContentError(origin, Format("\"{0}\" is not {1}", name, what));
}

void SetEase(Arrival& arrival, std::string_view name, Origin origin) {
  arrival.ease = Choose(kEases, name, "an ease", origin);
  // The table gives "step" a linear ease, so this flag alone tells the two apart.
  arrival.step = name == "step";
}

// Swaps a last "_l" or "_r", also before a further ending: "eye_l", "slime_l_0".
std::string OtherSide(std::string name) {
  // Goes from the end and stops at the first side it finds. In "slime_l_0" the 'l' at index 6 has
  // '_' on both sides, which gives "slime_r_0". Index 0 is not tried, since a side needs a '_'
  // before it, and a name without a side comes back unchanged.
  for (std::size_t at = name.size(); at-- > 1;) {
    const bool endsWord = at + 1 == name.size() || name[at + 1] == '_';
    if (name[at - 1] != '_' || !endsWord || (name[at] != 'l' && name[at] != 'r')) continue;
    name[at] = name[at] == 'l' ? 'r' : 'l';
    break;
  }
  return name;
}

Clip Constant(Target target, float value) { return Clips::Curve(target, {{{}, value}}); }

bool ReadOnOff(Words& words) {
  constexpr Named<bool> kStates[] = {{"on", true}, {"off", false}, {"true", true}, {"false", false}};
  for (const auto& [name, state] : kStates) {
    if (words.TakeFlag(name)) return state;
  }
  words.Fail("expected on or off");
}

}  // namespace

ChannelReader::ChannelReader(const Rig& rig, bool mirror, float length, std::string_view ease)
    : _rig(rig), _mirror(mirror), _length(length), _ease(ease) {}

// True for values that take their timing from the clip's length: a list, or a wave on a channel.
// "3 sine 2" counts, as a number may stand before the wave's name. A map has times of its own, so
// it does not.
bool ChannelReader::Spreads(const Data& line) {
  if (!line.IsScalar()) return line.IsList();
  if (line.Key().find('.') == std::string::npos) return false;
  Words words(line);
  words.TakeNumberIfAny();
  if (words.IsEmpty()) return false;
  const std::string word = words.Take("a wave");
  return std::any_of(std::begin(kWaves), std::end(kWaves), [&](const auto& wave) { return wave.first == word; });
}

float ChannelReader::LastKeyTime(const Data& line) {
  if (!line.IsMap() || line.Size() == 0) return 0;
  // The last entry is also the latest, as ReadKeys refuses keys that are out of order.
  const Data& last = line.Items().back();
  return Words(last.Key(), last.Where()).TakeNumber("a time");
}

Bend ChannelReader::ReadBend(std::string_view word, Origin origin) { return Choose(kBends, word, "a bend", origin); }

int ChannelReader::ReadBone(std::string_view name, Origin origin) const {
  std::string left(name);
  std::replace(left.begin(), left.end(), '*', 'l');
  // A mirrored reader tries the other side first: "arm_*" becomes "arm_l" and then "arm_r". A bone
  // without a counterpart is found under its written name below.
  int bone = _mirror ? _rig.BoneIndex(OtherSide(left)) : kNoBone;
  if (bone == kNoBone) bone = _rig.BoneIndex(left);
  if (bone == kNoBone) throw ContentError(origin, Format("{0} has no bone \"{1}\"", _rig.Name(), left));
  return bone;
}

int ChannelReader::ReadAttachment(int bone, std::string_view name, Origin origin) const {
  const int attachment = _rig.AttachmentIndex(bone, name);
  // Real attachments come first, so one that is named "on" or "off" wins over the special words.
  // Otherwise "off" gives kNoAttachment and "on" the bone's first attachment.
  if (attachment != kNoAttachment || name == "off") return attachment;
  const Rig::Joint& joint = _rig.Bones()[bone];
  if (name == "on" && !joint.attachments.empty()) return 0;
  throw ContentError(origin, Format("in {0}, \"{1}\" has no attachment \"{2}\"", _rig.Name(), joint.name, name));
}

Arrival ChannelReader::ReadArrival(const Data& entry) const {
  Words words(entry.Key(), entry.Where());
  Arrival arrival;
  arrival.time = words.TakeNumber("a time");
  if (arrival.time < 0) words.Fail("a time cannot be negative");
  // A map's key may carry an ease after its time, as in "0.5 out"; without one the reader's
  // default applies.
  SetEase(arrival, words.IsEmpty() ? std::string(_ease) : words.Take("an ease"), entry.Where());
  words.ExpectEnd();
  return arrival;
}

Clip ChannelReader::Read(const Data& line) const {
  if (!IsPair(line.Key())) return ReadSide(line);
  return Clips::Layers({ReadSide(line), ChannelReader(_rig, !_mirror, _length, _ease).ReadSide(line)});
}

Clip ChannelReader::ReadSide(const Data& line) const {
  const std::size_t dot = line.Key().find('.');
  const int bone = ReadBone(line.Key().substr(0, dot), line.Where());
  if (dot == std::string::npos) {
    return ReadTimeline(line, Pacing::kStepped, [&](Words& words) {
      return Clips::Switch(bone, Setting::kAttachment, ReadAttachment(bone, words.Take("a name"), line.Where()));
    });
  }
  std::string name = line.Key().substr(dot + 1);
  if (name == "visible") {
    return ReadTimeline(line, Pacing::kStepped,
                        [&](Words& words) { return Clips::Switch(bone, Setting::kVisible, ReadOnOff(words)); });
  }
  if (name == "over" || name == "under") {
    return ReadTimeline(line, Pacing::kStepped, [&](Words& words) { return ReadDepth(bone, name == "over", words); });
  }
  if (name == "color") return ReadTimeline(line, Pacing::kEased, [&](Words& words) { return ReadColor(bone, words); });
  if (name == "reach") {
    return ReadTimeline(line, Pacing::kEasedByDefault, [&](Words& words) { return ReadReach(bone, words); });
  }
  // A trailing '+' makes the channel add, and must go before the lookup: "x+" is found as "x".
  const bool adds = name.ends_with('+');
  if (adds) name.pop_back();
  const auto [channel, factor, sided] = Choose(kNumberChannels, name, "a channel", line.Where());
  return ReadNumbers(line, {bone, channel, adds}, sided && _mirror ? -factor : factor);
}

Clip ChannelReader::ReadNumbers(const Data& line, Target target, float factor) const {
  if (line.IsScalar() && Spreads(line)) return ReadWave(Words(line), target, factor);
  const auto read = [factor](Words& words) { return words.TakeNumber("a number") * factor; };
  return Clips::Curve(target, ReadKeys<float>(line, Pacing::kEased, read));
}

Clip ChannelReader::ReadWave(Words words, Target target, float factor) const {
  std::vector<Clip> layers;
  // The number before the wave becomes a layer of its own, scaled by the same factor as the wave's
  // size.
  if (const std::optional<float> middle = words.TakeNumberIfAny()) layers.push_back(Constant(target, *middle * factor));
  const WaveShape shape = Choose(kWaves, words.Take("a wave"), "a wave", {});
  const float amplitude = words.TakeNumber("the size of the wave") * factor;
  // The written count is how often the wave repeats in the clip: a length of 2 with 4 times gives
  // a period of 0.5. Without a count, one period fills the clip.
  const float period = _length / words.TakeTimes().value_or(1);
  layers.push_back(Clips::Wave(target, shape, amplitude, period, words.TakeNumberOption("phase").value_or(0)));
  words.ExpectEnd();
  return Clips::Layers(std::move(layers));
}

Clip ChannelReader::ReadColor(int bone, Words& words) const {
  const std::optional<Color> color = Color::Parse(words.Take("a colour in quotes"));
  if (!color) words.Fail("expected a colour such as \"#ff8080\"");
  // One colour becomes three curves; alpha is left alone, as it has a channel of its own.
  return Clips::Layers({Constant({bone, Channel::kRed}, color->r), Constant({bone, Channel::kGreen}, color->g),
                        Constant({bone, Channel::kBlue}, color->b)});
}

Clip ChannelReader::ReadReach(int bone, Words& words) const {
  const std::vector<Rig::Joint>& bones = _rig.Bones();
  const int lower = bones[bone].parent;
  // The limb starts two bones above the one that reaches. A bone without a parent must not be used
  // as an index, hence the test.
  Aim aim{bone, lower == kNoBone ? kNoBone : bones[lower].parent};
  if (aim.limb == kNoBone) words.Fail("only a bone with two bones above it can reach");
  if (words.TakeFlag("off")) return Clips::LetGo(aim.limb);

  aim.stretch = words.TakeFlag("stretch");
  // A number first means a bare point, as in "10 20". Otherwise a bone comes first and sets the
  // space, and the point after it is optional.
  std::optional<float> x = words.TakeNumberIfAny();
  if (!x) {
    aim.space = ReadBone(words.Take("a bone or a point"), words.Where());
    x = words.TakeNumberIfAny();
  }
  if (x) aim.point = Vec2{_mirror ? -*x : *x, -words.TakeNumber("y after x")} / kPixelsPerUnit;
  // `bone` is already the one on this side, so its own bend is used as it is. Only a written bend
  // has to be mirrored.
  aim.bend = bones[bone].bend;
  if (!words.IsEmpty()) {
    aim.bend = ReadBend(words.Take("a bend"), words.Where());
    if (_mirror) aim.bend = Mirrored(aim.bend);
  }
  return Clips::Reach(aim);
}

Clip ChannelReader::ReadDepth(int bone, bool over, Words& words) const {
  const int last = static_cast<int>(_rig.Bones().size()) - 1;
  // "over all" measures from the last bone and "under all" from the first.
  const int other = words.TakeFlag("all") ? (over ? last : 0) : ReadBone(words.Take("a bone"), words.Where());
  return Clips::Switch(bone, Setting::kDepth, OwnDepth(other) + (over ? 1 : -1));
}

Clip ChannelReader::ReadTimeline(const Data& line, Pacing pacing, const std::function<Clip(Words&)>& read) const {
  std::vector<Key<Clip>> keys = ReadKeys<Clip>(line, pacing, read);
  // A single value needs no timeline. There is always a front key, since ReadKeys fails rather
  // than return none.
  return line.IsScalar() ? std::move(keys.front().value) : Clips::Timeline(std::move(keys));
}

template <class T>
std::vector<Key<T>> ChannelReader::ReadKeys(const Data& line, Pacing pacing,
                                            const std::function<T(Words&)>& read) const {
  std::vector<Key<T>> keys;
  const auto add = [&](const Data& value, Arrival arrival) {
    Words words(value);
    keys.push_back({arrival, read(words)});
    // An ease after the value overrides the one that came with the arrival. Only kEased looks for
    // it: "in" and "out" are also bends, and in a reach they must be read as such.
    if (pacing == Pacing::kEased && !words.IsEmpty())
      SetEase(keys.back().arrival, words.Take("an ease"), value.Where());
    if (pacing == Pacing::kStepped) keys.back().arrival.step = true;
    words.ExpectEnd();
  };

  if (line.IsScalar()) add(line, {});
  // Stepped values each hold an equal share of the clip, while eased ones run from its start to
  // its end. With a length of 2, four stepped values come at 0, 0.5, 1 and 1.5, and five eased
  // ones at 0, 0.5, 1, 1.5 and 2. The minimum of 2 keeps a single eased value from dividing by
  // zero.
  const std::size_t shares = pacing == Pacing::kStepped ? line.Size() : std::max<std::size_t>(line.Size(), 2) - 1;
  for (const Data& value : line) {
    Arrival arrival;
    if (line.IsMap()) {
      arrival = ReadArrival(value);
    } else {
      arrival.time = _length * static_cast<float>(keys.size()) / static_cast<float>(shares);
      SetEase(arrival, _ease, value.Where());
    }
    // Equal times are allowed; only going back is an error.
    if (!keys.empty() && arrival.time < keys.back().arrival.time) value.Fail("keys must be in order of time");
    add(value, arrival);
  }
  if (keys.empty()) line.Fail("expected a value (a colour needs quotes)");
  return keys;
}

}  // namespace platform
