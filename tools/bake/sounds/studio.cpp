/*
 * Makes sounds by running command line programs and reading back what they write. A method puts
 * its input into the scratch folder, runs one or more programs on it and returns the result as
 * Samples; most of them end in Sox or PlayMidi, which fetch the raw output. The scratch files have
 * fixed names that the next call overwrites, so calls on one Studio, or on two with the same
 * folder, must not overlap.
 */
#include "tools/bake/sounds/studio.h"

#include <stdexcept>

#include "tools/bake/files.h"
#include "tools/bake/sounds/midi.h"

namespace bake::sounds {
namespace {

using platform::Data;
using platform::Format;

// Absolute paths, so the machine that bakes needs these files in just these places.
constexpr auto kGeneralFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr auto kEffectsFont = "/usr/share/sounds/sf2/FluidR3_GS.sf2";
constexpr auto kHtsVoice = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";

// Festival only analyses the text; hts_engine speaks it, since only there can the voice be changed.
constexpr std::string_view kLabelScript = R"scheme((voice_cmu_us_slt_arctic_hts)
(set! line (Utterance Text {0}))
(mapcar (lambda (stage) (stage line))
        (list Initialize Text Token_POS Token POS Phrasify Word Pauses Intonation PostLex Duration Int_Targets))
(hts_dump_feats line hts_feats_list {1}))scheme";

// Raw files have no header, so sox must be told this for what it reads as well as for what it
// writes.
constexpr std::string_view kRawMono = "-t f32 -r 48000 -c 1";
constexpr float kHeadroom = 0.1f;  // sox counts in integers, so what goes into it stays this far below full scale

// Adds the words of a plain option string as separate arguments. It splits at every space, so
// paths and spoken text must be added as elements of their own.
std::vector<std::string> operator+(std::vector<std::string> command, std::string_view words) {
  for (std::string& word : platform::Split(words, ' ')) {
    if (!word.empty()) command.push_back(std::move(word));
  }
  return command;
}

// Quotes and backslashes are escaped, or they would end or change the Scheme string: say "hi"
// becomes "say \"hi\"".
std::string SchemeText(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') quoted += '\\';
    quoted += letter;
  }
  return quoted + '"';
}

// abc2midi plays on after a mistake, such as a bar of the wrong length: "Warning in line-char 18-70 : ...".
void CheckAbcReport(const std::string& report, const std::filesystem::path& file) {
  constexpr std::string_view kMark = " in line-char ";
  for (const std::string& line : platform::Split(report, '\n')) {
    const size_t mark = line.find(kMark);
    if (mark == std::string::npos) continue;
    const size_t number = mark + kMark.size();
    const int lineNumber = platform::ParseInt(line.substr(number, line.find('-', number) - number)).value_or(1);
    throw platform::ContentError(OriginIn(file, lineNumber), line.substr(line.find(": ", number) + 2));
  }
}

}  // namespace

Studio::Studio(const std::filesystem::path& folder) : _scratch(folder / "scratch") {
  std::filesystem::create_directories(_scratch);
}

Studio::~Studio() {
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(_scratch, ignored);
}

Samples Studio::Synthesise(std::string_view synth) const {
  // "-n" stands for no input file. The gain of -12 dB leaves about a quarter of the level, and
  // "remix -" mixes all channels into one.
  return Sox({"-n"}, Format("synth {0} gain -12 remix -", synth));
}

Samples Studio::Filter(Samples samples, std::string_view soxEffects) const {
  // A peak of 0.5 is scaled by 0.2 to reach 0.1, so the effects may raise the sound up to ten
  // times before it clips. The old level is not restored afterwards.
  samples.Scale(kHeadroom / samples.Peak());
  WriteFile(Scratch("in.f32"), samples.Bytes());
  // The format goes before the file name, since sox applies such options to the file that follows
  // them.
  std::vector<std::string> input = std::vector<std::string>() + kRawMono;
  input.push_back(Scratch("in.f32"));
  return Sox(std::move(input), soxEffects);
}

Samples Studio::PlayPhrase(const Data& sound) const {
  const Phrase phrase = WritePhrase(sound);
  WriteFile(Scratch("phrase.mid"), phrase.midi);
  const Samples stereo = PlayMidi(Scratch("phrase.mid"), phrase.needsEffectsFont ? kEffectsFont : kGeneralFont, false);
  // The rendering is stereo, which kRawMono does not describe; a WAV header tells sox the channels
  // itself.
  WriteFile(Scratch("phrase.wav"), stereo.Wav());
  Samples mono = Sox({Scratch("phrase.wav")}, "remix -");
  mono.TrimEnd();
  return mono;
}

// Either engine leaves its speech in the same WAV file, and one chain of sox effects finishes
// both. There `speed` shifts pitch and length together, while `tempo` goes to the engine and
// changes the pace.
Samples Studio::Speak(const std::string& words, const Data& voice) const {
  const std::string file = Scratch("speech.wav");
  if (voice["flite"]) {
    std::vector<std::string> command{"flite", "-voice", voice["flite"].AsText(), "-o", file, "-t", words};
    // flite wants the length of the sounds, the inverse of the pace: a tempo of 1.25 gives a
    // stretch of 0.8.
    command = command + Format("--setf duration_stretch={0}", 1 / NumberOr(voice["tempo"], 1));
    // The spread of the pitch follows its mean: 120 hertz gets a deviation of 20.
    if (const Data& hertz = voice["hertz"]) {
      command = command + Format("--setf int_f0_target_mean={0} --setf int_f0_target_stddev={1}", hertz.AsFloat(),
                                 hertz.AsFloat() / 6);
    }
    Run(command);
  } else {
    SpeakWithHts(words, voice, file);
  }
  // The lift in the treble and the gentle compression carry the consonants over music, and out of small speakers.
  Samples speech = Sox({file}, Format("gain -9 speed {0} rate 48k highpass 80 equalizer 3000 0.8q 3 "
                                      "compand 0.004,0.08 6:-70,-70,-30,-30,0,-14 0 -90 0.004",
                                      NumberOr(voice["speed"], 1)));
  speech.TrimStart();
  speech.TrimEnd();
  return speech;
}

// Works in two stages: Festival runs the script, which writes the labels to a file, and hts_engine
// turns that file into sound. The path of the labels stands inside the script, so it is quoted
// like the words.
void Studio::SpeakWithHts(const std::string& words, const Data& voice, const std::string& wavFile) const {
  const std::string labels = Scratch("speech.lab");
  WriteFile(Scratch("speech.scm"), Format(kLabelScript, SchemeText(words), SchemeText(labels)));
  Run({"festival", "-b", Scratch("speech.scm")});
  Run(std::vector<std::string>{"hts_engine", "-m", kHtsVoice, "-ow", wavFile, labels} +
      Format("-g -9 -r {0} -fm {1} -jf {2} -a {3}", NumberOr(voice["tempo"], 1), NumberOr(voice["pitch"], 0),
             NumberOr(voice["range"], 1), NumberOr(voice["throat"], 0.45f)));
}

Samples Studio::ReadRecording(const std::filesystem::path& file) const {
  // First as it is, since changing the rate would round its peaks off.
  Run({"sox", "-V1", file, "-t", "f32", Scratch("in.f32"), "remix", "1"});
  // Has to be checked here: the gain below lowers peaks that were cut off in the recording, so Sox
  // would find nothing clipped.
  if (Samples::FromBytes(ReadFile(Scratch("in.f32"))).HasFlatPeaks()) throw std::runtime_error("the recording clips");
  Samples speech = Sox({file}, "gain -9 remix - rate 48k highpass 60");
  speech.TrimStart();
  speech.TrimEnd();
  return speech;
}

Samples Studio::PlayTune(const std::filesystem::path& abcFile) const {
  const std::string midi = Scratch("tune.mid");
  // The report is checked first, since abc2midi can write a file in spite of its warnings.
  CheckAbcReport(Run({"abc2midi", abcFile, "-o", midi}), abcFile);
  // The length comes from the MIDI file because the rendering can run on while the last notes and
  // the reverb fade.
  const float seconds = TuneSeconds(ReadFile(midi));
  Samples tune = PlayMidi(midi, kGeneralFont, true);
  tune.Fold(seconds);
  return tune;
}

void Studio::Encode(const Samples& samples, int kilobits, const std::filesystem::path& opusFile) const {
  WriteFile(Scratch("clip.wav"), samples.Wav());
  // A fixed serial number replaces the random one that opusenc would pick, so it does not make
  // equal clips differ.
  Run({"opusenc", "--quiet", "--serial", "1", "--padding", "0", "--bitrate", platform::ToText(kilobits),
       Scratch("clip.wav"), opusFile});
}

Samples Studio::Sox(std::vector<std::string> input, std::string_view effects) const {
  // "-R" gives sox the same random numbers on each run, so noise and dither come out alike.
  input.insert(input.begin(), {"sox", "-R"});
  input = input + kRawMono;
  input.push_back(Scratch("out.f32"));
  // Clipping is just a warning to sox and does not make it fail, so its messages are searched.
  if (Run(input + effects).find("clipped") != std::string::npos) {
    throw std::runtime_error(Format("the sound clips in \"{0}\"", effects));
  }
  return Samples::FromBytes(ReadFile(Scratch("out.f32")));
}

Samples Studio::PlayMidi(const std::string& file, const std::string& soundFont, bool reverb) const {
  std::vector<std::string> command =
      std::vector<std::string>{"fluidsynth"} +
      Format("-niq -r 48000 -R{0} -C0 -o synth.dynamic-sample-loading=1 -O float -T raw", reverb ? 1 : 0);
  command.insert(command.end(), {"-F", Scratch("midi.f32"), soundFont, file});
  Run(command);
  // The raw file does not tell its channels, so the 2 for stereo is given here.
  return Samples::FromBytes(ReadFile(Scratch("midi.f32")), 2);
}

}  // namespace bake::sounds
