/*
 * Turns the data of an animation into one Motion with a clip, a length and sorted events. Read
 * parses all entries first, because the length may have to be derived from them before lists,
 * waves and used motions can be spread over it. Compose then stacks the entries as layers in the
 * order of the data, so later ones write over earlier ones. Motions used by name come from the
 * rig, while nested ones go back through Read.
 */
#include "platform/skeleton/motion_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/skeleton/channel_reader.h"
#include "platform/skeleton/rig.h"

namespace platform {
namespace {

// All in seconds.
constexpr float kFade = 0.15f;
constexpr float kPoseInSequence = 0.5f;
constexpr float kSlack = 1e-3f;

// A third at most, so a fade in and a fade out cannot overlap: a span of 0.3 gets 0.1 for each.
float FadeFor(float span) { return std::min(kFade, span / 3); }
float SpanInSequence(float span) { return span > 0 ? span : kPoseInSequence; }
// Takes only the number from a key such as ".5 out"; the words after it are left for ReadArrival.
float TimeOf(const Data& entry) { return Words(entry.Key(), entry.Where()).TakeNumber("a time"); }

void Append(std::vector<Motion::Cue>& cues, const std::vector<Motion::Cue>& more) {
  cues.insert(cues.end(), more.begin(), more.end());
}

std::vector<Motion::Cue> ReadEvents(const Data& events, float length) {
  if (!events.IsMap()) events.Fail("expected {time: name}");
  std::vector<Motion::Cue> cues;
  for (const Data& entry : events) {
    const float time = TimeOf(entry);
    if (time < 0 || time > length + kSlack) entry.Fail(Format("this event lies outside the length, {0}", length));
    if (!entry.IsList()) cues.push_back({time, entry.AsText()});
    for (const Data& name : entry) cues.push_back({time, name.AsText()});
  }
  return cues;
}

}  // namespace

Motion MotionReader::Read(const Data& body) const {
  std::vector<Entry> entries;
  if (!body.IsMap()) {
    // Entries point into the data, which must stay alive until Compose returns.
    entries.push_back({&body, Entry::Kind::kUse, ReadUses(body)});
    const float length = NaturalLength(entries);
    return Compose(entries, length, ChannelReader(_rig, _mirror, length));
  }
  for (const Data& entry : body) entries.push_back(ReadEntry(entry));
  const float length = body["length"] ? body["length"].AsFloat() : NaturalLength(entries);
  // Only a written length must be above 0. A derived one may be 0, which marks a still pose.
  if (body["length"] && length <= 0) body["length"].Fail("a length must be above 0");
  // The channel reader keeps a view of this string, so it has to live until Compose is done.
  const std::string ease = body["ease"] ? body["ease"].AsText() : "smooth";
  return Compose(entries, length, ChannelReader(_rig, _mirror, length, ease));
}

MotionReader::Entry MotionReader::ReadEntry(const Data& data) const {
  const std::string& key = data.Key();
  if (key == "length" || key == "ease") return {&data, Entry::Kind::kSetting};
  if (key == "events") return {&data, Entry::Kind::kEvents};
  if (key == "use") return {&data, Entry::Kind::kUse, ReadUses(data)};
  if (key == "sequence") return {&data, Entry::Kind::kSequence, ReadUses(data)};
  // A key that starts with a digit or a dot is a time. The cast matters because isdigit is
  // undefined for negative char values.
  const bool timed = key[0] == '.' || std::isdigit(static_cast<unsigned char>(key[0]));
  if (timed) return {&data, Entry::Kind::kPose, ReadUses(data)};
  return {&data, Entry::Kind::kChannel};
}

// Empty data gives no uses. A timed entry without a value thus becomes a clip that writes nothing,
// which stands for the pose beneath.
std::vector<MotionReader::Use> MotionReader::ReadUses(const Data& data) const {
  std::vector<Use> uses;
  if (data.IsList()) {
    for (const Data& item : data) uses.push_back(ReadUse(item));
  } else if (data) {
    uses.push_back(ReadUse(data));
  }
  return uses;
}

MotionReader::Use MotionReader::ReadUse(const Data& item) const {
  // A nested map or list is a motion of its own and carries no options, so it plays with the
  // defaults.
  if (!item.IsScalar()) return {Read(item)};
  Words words(item);
  const std::string name = words.Take("the name of a pose or an animation");
  const int definition = _rig.Definition(name, _definition);
  if (definition < 0) words.Fail(Format("{0} has no pose or animation \"{1}\" to use here", _rig.Name(), name));

  // Two mirrors cancel out: a mirrored use inside a mirrored animation comes out plain.
  Use use{_rig.Composed(definition, _mirror != words.TakeFlag("mirror"))};
  use.start = words.TakeNumberOption("at");
  use.span = words.TakeNumberOption("for");
  use.times = words.TakeTimes();
  use.speed = words.TakeNumberOption("speed").value_or(1);
  use.hold = words.TakeFlag("hold");
  use.timing.amount = words.TakeNumberOption("amount").value_or(1);
  use.timing.lag = words.TakeNumberOption("phase").value_or(0);
  use.timing.reverse = words.TakeFlag("reverse");
  // Has to follow every option above, so that whatever is left over is reported as a mistake.
  words.ExpectEnd();
  if (use.speed <= 0 || use.span.value_or(1) <= 0) words.Fail("speed= and for= must be above 0");
  if (use.start.value_or(0) < 0) words.Fail("at= cannot be negative");
  return use;
}

// Keyed times, which are placed uses, sequences and timed entries, decide the length before
// unplaced uses do; those adapt to it in Laid. `atLeast` is only a lower bound: a loop of 1 second
// with an event at 1.5 gives 1.5.
float MotionReader::NaturalLength(const std::vector<Entry>& entries) {
  float keyed = 0;
  float used = 0;
  float atLeast = 0;
  bool moves = false;
  for (const auto& [data, kind, uses] : entries) {
    float sequence = 0;
    for (const Use& use : uses) {
      const float start = use.start.value_or(0);
      if (kind == Entry::Kind::kSequence) {
        sequence += SpanInSequence(use.Span());
      } else if (use.IsPlaced() && use.Span() > 0) {
        keyed = std::max(keyed, start + use.Span());
      } else {
        used = std::max(used, use.Span());
        // Leaves a still pose that starts late some time to appear: at=1 asks for at least 1.15
        // seconds.
        if (start > 0) atLeast = std::max(atLeast, start + kFade);
      }
    }
    keyed = std::max(keyed, sequence);
    if (kind == Entry::Kind::kPose) keyed = std::max(keyed, TimeOf(*data));
    if (kind == Entry::Kind::kEvents) atLeast = std::max(atLeast, ChannelReader::LastKeyTime(*data));
    if (kind == Entry::Kind::kChannel) {
      keyed = std::max(keyed, ChannelReader::LastKeyTime(*data));
      moves = moves || ChannelReader::Spreads(*data);
    }
  }
  // Reached when nothing gives a duration. Lists, waves, events after 0 and late poses still need
  // time to run, so they get the default; otherwise the result is a still pose of length 0.
  const float unsaid = moves || atLeast > 0 ? kDefaultLength : 0;
  return std::max(atLeast, keyed > 0 ? keyed : (used > 0 ? used : unsaid));
}

Motion MotionReader::Compose(const std::vector<Entry>& entries, float length, const ChannelReader& channels) {
  std::vector<Clip> layers;
  std::vector<Motion::Cue> cues;
  const auto add = [&](Motion motion) {
    layers.push_back(std::move(motion.clip));
    Append(cues, motion.cues);
  };
  bool hasPoses = false;
  for (const auto& [data, kind, uses] : entries) {
    switch (kind) {
      case Entry::Kind::kSetting: break;
      case Entry::Kind::kUse: add(Layered(uses, length)); break;
      case Entry::Kind::kSequence: add(Sequenced(uses)); break;
      case Entry::Kind::kEvents: Append(cues, ReadEvents(*data, length)); break;
      case Entry::Kind::kChannel: layers.push_back(channels.Read(*data)); break;
      case Entry::Kind::kPose:
        // All timed poses form a single timeline, which takes the layer of the first one; the
        // others add nothing here.
        if (!std::exchange(hasPoses, true)) layers.push_back(PoseToPose(entries, length, channels));
        break;
    }
  }
  // Drops events past the end, as when a written length cuts a sequence short. This must precede
  // the clamp below, which would otherwise pull them all onto the last moment.
  std::erase_if(cues, [length](const Motion::Cue& cue) { return cue.time > length + kSlack; });
  for (Motion::Cue& cue : cues) cue.time = std::min(cue.time, length);
  std::stable_sort(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return {Clips::Layers(std::move(layers)), length, std::move(cues)};
}

Motion MotionReader::Layered(const std::vector<Use>& uses, float length) {
  std::vector<Clip> layers;
  std::vector<Motion::Cue> cues;
  for (const Use& use : uses) {
    Motion laid = Laid(use, length);
    layers.push_back(std::move(laid.clip));
    Append(cues, laid.cues);
  }
  return {Clips::Layers(std::move(layers)), length, std::move(cues)};
}

Motion MotionReader::Laid(const Use& use, float length) {
  Clips::Timing timing = use.timing;
  const bool still = use.Cycle() <= 0;
  if (!use.IsPlaced()) {
    timing.span = length;
    // Fits whole cycles into the length so that a loop closes: length 2 with a cycle of 0.9 gives
    // 2 cycles of 1 second. At least one cycle is kept, which also avoids dividing by 0 when the
    // cycle is far longer than the length.
    if (!still) timing.period = length / use.times.value_or(std::max(1.f, std::round(length / use.Cycle())));
    return Clips::Timed(use.motion, timing);
  }
  timing.start = use.start.value_or(0);
  timing.span = use.Span() > 0 ? use.Span() : length - timing.start;
  // With a count, the cycles share the span; without one they keep their own pace, so a span of 2
  // with a cycle of 0.8 stops halfway through the third.
  if (!still) timing.period = use.times ? timing.span / *use.times : use.Cycle();
  // Fades only where the use begins or ends inside the animation. With `hold` there is no fade
  // out, and Timed keeps the last frame from then on.
  if (timing.start > 0) timing.fadeIn = FadeFor(timing.span);
  if (!use.hold && timing.start + timing.span < length - kSlack) timing.fadeOut = FadeFor(timing.span);
  return Clips::Timed(use.motion, timing);
}

// Lays each use after the one before it, so `sequence.length` is both the running end and the next
// start. Here `at` and `hold` have no effect.
Motion MotionReader::Sequenced(const std::vector<Use>& uses) {
  Motion sequence;
  std::vector<Clips::Key<Clip>> keys;
  for (const Use& use : uses) {
    Clips::Timing timing = use.timing;
    timing.start = sequence.length;
    timing.span = SpanInSequence(use.Span());
    timing.period = use.times && use.Cycle() > 0 ? timing.span / *use.times : use.Cycle();
    const Motion step = Clips::Timed(use.motion, timing);
    const bool first = keys.empty();
    // Repeats the previous clip at the moment the next begins, so the blend takes only the fade.
    // Two still poses give keys at 0, 0.5 and 0.65; without the middle one the second pose would
    // creep in from 0.
    if (!first) keys.push_back({{timing.start, {}, true}, keys.back().value});
    keys.push_back({{first ? 0 : timing.start + FadeFor(timing.span), Ease::InOutSine}, step.clip});
    Append(sequence.cues, step.cues);
    sequence.length = step.length;
  }
  sequence.clip = Clips::Timeline(std::move(keys));
  return sequence;
}

Clip MotionReader::PoseToPose(const std::vector<Entry>& entries, float length, const ChannelReader& channels) {
  std::vector<Clips::Key<Clip>> keys;
  for (const auto& [data, kind, uses] : entries) {
    if (kind != Entry::Kind::kPose) continue;
    const Clips::Arrival arrival = channels.ReadArrival(*data);
    // Timeline searches its keys in order and relies on this. Equal times are accepted.
    if (!keys.empty() && arrival.time < keys.back().arrival.time) data->Fail("poses must be in order of time");
    // Uses are laid over the whole animation, not from their key on, so a loop named here is
    // already under way when its key is reached.
    keys.push_back({arrival, Layered(uses, length).clip});
  }
  return Clips::Timeline(std::move(keys));
}

}  // namespace platform
