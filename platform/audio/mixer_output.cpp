// SDL2_mixer would decode a whole clip before playing it, and streams only one. So every channel here loops a block of
// silence, which an effect overwrites with the next piece of its clip: all sounds stream, on the audio thread.
#include "platform/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <opusfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <span>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kSpeakers = 2;
// About 21 ms at this rate. It is the device's buffer size and also the length of the silent
// block.
constexpr int kBlockFrames = 1024;
constexpr int kChannels = 48;
constexpr int kNoChannel = -1;
constexpr float kLimiterKnee = 0.8f;

std::span<float> AsSamples(void* block, int bytes) { return {static_cast<float*>(block), bytes / sizeof(float)}; }

// Bends the peaks of a crowded mix so that they never reach full scale.
void Limit(void* /*context*/, Uint8* block, int bytes) {
  // Samples up to the knee pass unchanged, and those above approach 0.98 without passing it: 1.0
  // comes out at about 0.94.
  constexpr float kRoom = 0.98f - kLimiterKnee;
  for (float& sample : AsSamples(block, bytes)) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess > 0) sample = std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

// One clip on one channel, shared by two threads: the game calls Start, Set and Stop, while the
// audio thread runs Fill. `_over` is written by both, so it is atomic.
class MixerVoice final : public AudioOutput::Voice {
 public:
  MixerVoice(std::string bytes, bool loop)
      : _bytes(std::move(bytes)),
        _decoder(op_open_memory(reinterpret_cast<const unsigned char*>(_bytes.data()), _bytes.size(), nullptr),
                 op_free),
        _loop(loop) {}

  bool IsPlayable() const { return _decoder != nullptr; }
  bool IsOver() const { return _over; }

  void Start(int channel, Mix_Chunk* silence, const Mix& mix) {
    _channel = channel;
    // Registered before the channel plays, so the first block already carries the clip. It also
    // comes before SetLevels, because panning is an effect too, and effects run in the order of
    // their registration.
    Mix_RegisterEffect(channel, &Fill, nullptr, this);
    SetLevels(mix);
    // The count of -1 repeats the silence without end, so the channel stays taken after the clip
    // is over, until it is halted.
    Mix_PlayChannel(channel, silence, -1);
    if (mix.paused) Mix_Pause(channel);
  }

  void Set(const Mix& mix) override {
    // AudioSource calls this every frame, so an unchanged mix ends here. After Stop the channel
    // may belong to another voice, and must not be touched.
    if (_channel == kNoChannel || mix == _mix) return;
    SetLevels(mix);
    mix.paused ? Mix_Pause(_channel) : Mix_Resume(_channel);
  }

  // Halting waits for the audio thread and takes the effect off, so afterwards this may be destroyed.
  void Stop() override {
    // The exchange forgets the channel, so a second Stop cannot halt a sound that has since taken
    // it.
    if (_channel != kNoChannel) Mix_HaltChannel(std::exchange(_channel, kNoChannel));
    _over = true;
  }

 private:
  void SetLevels(const Mix& mix) {
    // The clamp keeps the nearer side full and lowers only the other: a pan of 0.5 gives 127 on
    // the left and 255 on the right.
    const auto side = [](float level) { return static_cast<Uint8>(255 * Clamp01(level)); };
    Mix_Volume(_channel, static_cast<int>(MIX_MAX_VOLUME * Clamp01(mix.volume)));
    Mix_SetPanning(_channel, side(1 - mix.pan), side(1 + mix.pan));
    _mix = mix;
  }

  static void Fill(int /*channel*/, void* block, int bytes, void* voice) {
    static_cast<MixerVoice*>(voice)->Decode(AsSamples(block, bytes));
  }

  void Decode(std::span<float> samples) {
    bool justRewound = false;
    // A read may return less than was asked for, so it repeats until the block is full. Where the
    // clip ends midway, the rest of the block stays silent.
    while (!samples.empty() && !_over) {
      const int frames = op_read_float_stereo(_decoder.get(), samples.data(), static_cast<int>(samples.size()));
      if (frames > 0) {
        samples = samples.subspan(static_cast<size_t>(frames) * kSpeakers);
      } else if (!_loop || justRewound || op_pcm_seek(_decoder.get(), 0) != 0) {
        _over = true;
      }
      justRewound = frames <= 0;
    }
  }

  // Declared before the decoder, which reads straight from this memory: it has to be built first
  // and destroyed last.
  const std::string _bytes;
  const std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> _decoder;
  const bool _loop;
  std::atomic<bool> _over = false;
  int _channel = kNoChannel;
  Mix _mix;
};

class MixerOutput final : public AudioOutput {
 public:
  // The chunk points at `_zeros` without copying it, so the array must live as long as the chunk
  // does.
  MixerOutput() : _silence(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(_zeros.data()), sizeof(_zeros))) {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(&Limit, nullptr);
  }

  ~MixerOutput() override {
    // Voices are halted before the device closes, because the effects hold bare pointers to them.
    // One that an AudioSource still holds has no channel afterwards, so its later calls leave the
    // mixer alone.
    for (const auto& voice : _voices) {
      if (voice) voice->Stop();
    }
    Mix_FreeChunk(_silence);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<Voice> Start(const AudioClip& clip, bool loop, const Voice::Mix& mix) override {
    // Finished channels are reclaimed only here, when a new sound needs one. If all 48 are still
    // sounding, the new sound is dropped.
    FreeFinishedChannels();
    const auto slot = std::find(_voices.begin(), _voices.end(), nullptr);
    if (slot == _voices.end()) return nullptr;

    auto voice = std::make_shared<MixerVoice>(clip.ReadBytes(), loop);
    if (!voice->IsPlayable()) {
      Log::Error("The clip \"{0}\" is damaged", clip.Name());
      return nullptr;
    }
    voice->Start(static_cast<int>(slot - _voices.begin()), _silence, mix);
    // This share keeps the voice alive for the audio thread when the caller lets go of its own.
    return *slot = voice;
  }

 private:
  void FreeFinishedChannels() {
    for (auto& voice : _voices) {
      // The slot is emptied first, but the temporary holds the voice until Stop has taken its
      // effect off the channel.
      if (voice && voice->IsOver()) std::exchange(voice, nullptr)->Stop();
    }
  }

  std::array<float, size_t{kBlockFrames} * kSpeakers> _zeros{};
  Mix_Chunk* _silence;
  std::array<std::shared_ptr<MixerVoice>, kChannels> _voices;  // by channel
};

}  // namespace

std::unique_ptr<AudioOutput> OpenMixerOutput() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no changes allowed, SDL converts for the card, so the effects can count on stereo floats
  // at this rate.
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBlockFrames, nullptr, 0) == 0) {
    return std::make_unique<MixerOutput>();
  }
  Log::Warning("Playing without sound: {0}", SDL_GetError());
  // Balances the successful init above when only opening the device failed.
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace platform
