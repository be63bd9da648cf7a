/*
 * Writes short phrases of notes as MIDI and measures how long a finished MIDI tune lasts.
 * `WritePhrase` places events by tick and `OneTrackFile` packs them into bytes, while
 * `TuneSeconds` goes the other way, gathering tempo, metre and the last note from every track
 * before it reckons the time. The two directions share only the event codes.
 */
#include "tools/bake/sounds/midi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bake::sounds {
namespace {

using platform::Data;
using platform::Format;

// The upper four bits give the kind of event and the lower four the channel, so a channel is
// joined on with `|`.
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0, kPressure = 0xD0;
constexpr int kSystem = 0xF0, kMeta = 0xFF;
constexpr int kEndOfTrack = 0x2F, kTempo = 0x51, kMetre = 0x58;
constexpr int kDefaultBeatMicroseconds = 500'000;

// --- Writing ---

constexpr int kTicksPerBeat = 500;  // a millisecond each at the default tempo
// Channels count from 0 here; General MIDI keeps this one for percussion.
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 110;
constexpr float kDefaultStep = 0.1f;
constexpr float kRingOut = 1.5f;  // seconds

struct Instrument {
  std::string_view name;
  int program;
  int bank = 0;
};

// "drums" and "piano" share program 0, and only the channel tells them apart.
constexpr auto kInstruments = std::to_array<Instrument>({
    {"drums", 0},       {"piano", 0},        {"celesta", 8},      {"glockenspiel", 9},   {"music_box", 10},
    {"vibraphone", 11}, {"marimba", 12},     {"xylophone", 13},   {"tubular_bells", 14}, {"guitar", 24},
    {"bass", 32},       {"pizzicato", 45},   {"harp", 46},        {"timpani", 47},       {"strings", 48},
    {"choir", 52},      {"trumpet", 56},     {"trombone", 57},    {"tuba", 58},          {"muted_trumpet", 59},
    {"horn", 60},       {"brass", 61},       {"bassoon", 70},     {"clarinet", 71},      {"flute", 73},
    {"kalimba", 108},   {"steel_drum", 114}, {"woodblock", 115},  {"seashore", 122},     {"bird", 123},
    {"telephone", 124}, {"helicopter", 125}, {"applause", 126},   {"rain", 122, 1},      {"dog", 123, 1},
    {"engine", 125, 1}, {"laugh", 126, 1},   {"thunder", 122, 2}, {"gallop", 123, 2},    {"creak", 124, 2},
    {"brake", 125, 2},  {"door", 124, 3},    {"car", 125, 3},     {"punch", 126, 3},     {"explosion", 127, 3},
    {"stream", 122, 4}, {"chimes", 124, 5},  {"train", 125, 6},   {"jet", 125, 7},
});

const Instrument& InstrumentOf(const Data& name) {
  const auto found = std::find_if(kInstruments.begin(), kInstruments.end(),
                                  [&](const Instrument& instrument) { return instrument.name == name.AsText(); });
  if (found == kInstruments.end()) name.Fail(Format("there is no instrument \"{0}\"", name.AsText()));
  return *found;
}

// "C4" is middle C; "F#5", "Bb3"; or a MIDI number.
int NoteNumber(std::string_view note, const Data& notes) {
  // A letter's position is its distance from C in semitones; the blanks stand for the black keys.
  // D is at 2, F at 5 and B at 11.
  constexpr std::string_view kScale = "C D EF G A B";
  std::optional<int> number = platform::ParseInt(note);
  if (!number && note.size() >= 2 && kScale.find(note[0]) != std::string_view::npos) {
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = platform::ParseInt(note.substr(accidental ? 2 : 1));
    // "F#5" is 12 * (5 + 1) + 5 + 1 = 78. The clamp keeps a huge octave from overflowing; at its
    // upper limit the result is at least 143, which is refused below.
    if (octave) number = 12 * (std::clamp(*octave, -2, 11) + 1) + static_cast<int>(kScale.find(note[0])) + accidental;
  }
  if (!number || *number < 0 || *number > 127) notes.Fail(Format("\"{0}\" is not a note", note));
  return *number;
}

// Each value is cut to its lowest eight bits. `OneTrackFile` relies on this: 500 ticks are written
// as 1 and 244.
std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// Seven bits to a byte, the highest first, with the top bit set on all but the last: 1500 becomes
// 0x8B 0x5C.
std::string VariableNumber(int number) {
  std::string bytes = Bytes({number & 0x7F});
  while (number >>= 7) bytes.insert(0, Bytes({0x80 | (number & 0x7F)}));
  return bytes;
}

std::string OneTrackFile(const std::multimap<int, std::string>& events) {
  std::string track;
  int now = 0;
  // The file stores the distance from the previous event. Events on the same tick keep the order
  // in which they were added, so the program change precedes the first note.
  for (const auto& [tick, event] : events) track += VariableNumber(tick - std::exchange(now, tick)) + event;
  const int size = static_cast<int>(track.size());
  return "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, kTicksPerBeat >> 8, kTicksPerBeat}) + "MTrk" +
         Bytes({size >> 24, size >> 16, size >> 8, size}) + track;
}

// --- Reading ---

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  bool IsAtEnd() const { return _bytes.empty(); }
  // Reads from a copy, so this reader does not move on.
  int Peek() const { return Reader(*this).Number(1); }

  std::string_view Take(size_t count) {
    if (count > _bytes.size()) throw std::runtime_error("the MIDI file is cut short");
    return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
  }

  int Number(size_t width) {
    int number = 0;
    // Without the cast, a byte above 127 could be negative and spoil the higher bits.
    for (const char byte : Take(width)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
  }

  int VariableNumber() {
    int number = 0;
    for (int byte = 0x80; byte & 0x80; number = number << 7 | (byte & 0x7F)) byte = Number(1);
    return number;
  }

 private:
  std::string_view _bytes;
};

// Both maps start with an entry at tick 0, so there is a tempo and a metre for any later tick.
struct Timing {
  int lastNoteTick = -1;
  std::map<int, int> beatMicroseconds{{0, kDefaultBeatMicroseconds}};  // by tick
  std::map<int, double> beatsInBar{{0, 4}};
};

void ReadTrack(Reader track, Timing& timing) {
  int tick = 0, status = 0;
  while (!track.IsAtEnd()) {
    tick += track.VariableNumber();
    // A byte without its top bit is already data: the event repeats the previous status.
    if (track.Peek() & 0x80) status = track.Number(1);
    const int kind = status & 0xF0;
    if (kind == kSystem) {
      const int meta = status == kMeta ? track.Number(1) : 0;
      Reader body(track.Take(track.VariableNumber()));
      if (meta == kTempo) timing.beatMicroseconds[tick] = body.Number(3);
      if (meta == kMetre) {
        const int count = body.Number(1);
        // 6/8 is stored as 6 and 3, which gives 4 * 6 / 2^3 = 3 quarter-note beats.
        timing.beatsInBar[tick] = std::ldexp(4.0 * count, -body.Number(1));
      }
    } else {
      const std::string_view values = track.Take(kind == kProgram || kind == kPressure ? 1 : 2);
      // A note-on with velocity 0 means note-off.
      if (kind == kNoteOn && values[1] != 0) timing.lastNoteTick = std::max(timing.lastNoteTick, tick);
    }
  }
}

}  // namespace

Phrase WritePhrase(const Data& sound) {
  const Instrument& instrument = InstrumentOf(sound["play"]);
  const int channel = instrument.name == "drums" ? kDrumChannel : 0;
  const float step = sound["step"] ? sound["step"].AsFloat() : kDefaultStep;
  const float hold = sound["hold"] ? sound["hold"].AsFloat() : step;
  const auto ticks = [](float seconds) { return static_cast<int>(std::lround(seconds * 1000)); };

  std::multimap<int, std::string> events;
  // A bank choice takes effect with the next program change, so it has to come first.
  if (instrument.bank) events.emplace(0, Bytes({kControl, 0, instrument.bank}));
  events.emplace(0, Bytes({kProgram | channel, instrument.program}));

  const Data& notes = sound.Require("notes");
  std::vector<std::string> beats = platform::Split(notes.AsText(), ' ');
  std::erase(beats, "");
  for (auto beat = beats.begin(); beat != beats.end(); ++beat) {
    if (*beat == "." || *beat == "-") continue;
    // Each "-" lengthens the note before it. With a step of 0.1 and no `hold`, "C4 - - E4" holds
    // C4 for 0.1 + 0.1 * 2 = 0.3 seconds, just until E4 starts.
    const auto next = std::find_if(beat + 1, beats.end(), [](const std::string& later) { return later != "-"; });
    const float start = step * static_cast<float>(beat - beats.begin());
    const float end = start + hold + step * static_cast<float>(next - beat - 1);
    for (const std::string& note : platform::Split(*beat, '+')) {
      events.emplace(ticks(start), Bytes({kNoteOn | channel, NoteNumber(note, notes), kVelocity}));
      events.emplace(ticks(end), Bytes({kNoteOff | channel, NoteNumber(note, notes), 0}));
    }
  }
  // The program change is always there, so `rbegin` is valid even without notes.
  events.emplace(events.rbegin()->first + ticks(kRingOut), Bytes({kMeta, kEndOfTrack, 0}));
  return {OneTrackFile(events), instrument.bank != 0};
}

float TuneSeconds(std::string_view midi) {
  Reader file(midi);
  file.Take(12);
  const int ticksPerBeat = file.Number(2);
  Timing timing;
  while (!file.IsAtEnd()) {
    file.Take(4);
    ReadTrack(Reader(file.Take(file.Number(4))), timing);
  }
  if (timing.lastNoteTick < 0) throw std::runtime_error("the tune has no notes");

  int end = 0;
  // Rounds up to whole bars. With 480 ticks to a beat and four beats, a last note at 2000 gives
  // 3840; one exactly at 1920 also opens a second bar. The minimum of 1 keeps the loop moving if a
  // bar comes out as 0 ticks.
  while (end <= timing.lastNoteTick) {
    end += std::max(1, static_cast<int>(std::prev(timing.beatsInBar.upper_bound(end))->second * ticksPerBeat));
  }
  double microseconds = 0;
  // Goes from the last tempo to the first, moving `end` back each time. For 3840 ticks at 480 to a
  // beat, with 250000 from tick 1920 and 500000 before it, that is 1 + 2 = 3 seconds.
  for (auto tempo = timing.beatMicroseconds.rbegin(); tempo != timing.beatMicroseconds.rend(); ++tempo) {
    if (tempo->first >= end) continue;
    microseconds += static_cast<double>(end - tempo->first) / ticksPerBeat * tempo->second;
    end = tempo->first;
  }
  return static_cast<float>(microseconds / 1e6);
}

}  // namespace bake::sounds
