/*
 * Checks how ranged clip names are spelled out, how a playing source reacts to the app's pause and
 * to its object being switched off, and what the mixer sends to the sound device. SDL picks its
 * audio driver from the environment, so the variables are set before the output is opened. The
 * mixed sound is captured in a file and then measured as samples.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_output.h"
#include "tests/support/game_test.h"
#include "tools/bake/files.h"
#include "tools/bake/sounds/samples.h"

namespace platform {
namespace {

using bake::sounds::Samples;
using AudioTest = tests::GameTest;

TEST(ClipNamesTest, SpellsOutRanges) {
  // Numbers are padded to two digits, or to the width of the first number if that is wider: 9~10
  // gives 09 and 10, while 099~100 gives 099 and 100. A reversed, incomplete, non-numeric or
  // enormous range gives an empty list.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"pop", {"pop"}},
      {"x_5~5", {"x_05"}},
      {"a_b_9~10", {"a_b_09", "a_b_10"}},
      {"x_099~100", {"x_099", "x_100"}},
      {"1~2", {"01", "02"}},
      {"x_3~1", {}},
      {"x_a~2", {}},
      {"x_1~", {}},
      {"x_0~2147483647", {}},
  };
  for (const auto& [fileName, names] : cases) EXPECT_EQ(ClipNames(fileName), names) << fileName;
}

TEST_F(AudioTest, ASourceWaitsOutTheAppsPauseAndStopsWithItsObject) {
  const auto source = Add("/Speaker: {AudioSource: effects/test_effect}")->Get<AudioSource>();
  source->Play();
  driver->SetPaused(true);
  // Longer than the clip, which ends after 0.9 to 1.1 seconds of unpaused time, so a source that
  // ran on during the pause would have finished here.
  Seconds(3);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->CurrentMix().paused);
  driver->SetPaused(false);
  Seconds(0.9f);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, NoSoundCardIsOnlyAWarning) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(OpenMixerOutput(), nullptr);
  EXPECT_THAT(Seen("log", "level"), testing::ElementsAre("warning"));
}

// SDL's disk driver writes what the speakers would play.
TEST_F(AudioTest, TheMixerKeepsALoopGoingAndACrowdBelowFullScale) {
  constexpr size_t kBytesPerSecond = Samples::kRate * 2 * sizeof(float);
  const std::string file = dataFolder.path + "/speakers.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  size_t started = 0;
  {
    const auto output = OpenMixerOutput();
    ASSERT_TRUE(output);
    EXPECT_TRUE(output->Start(AudioClip::Find("effects/test_loop"), true, {}));
    for (int voice = 0; voice < 30; ++voice) output->Start(AudioClip::Find("effects/boom"), false, {});
    started = std::filesystem::file_size(file);
    // Waits for four seconds of sound after the last start. The loudness is taken from the fourth
    // second, when the booms have died away and the loop remains.
    while (std::filesystem::file_size(file) < started + 4 * kBytesPerSecond) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // The inner scope has closed the output by now, so the file no longer grows while it is read.
  const std::string played = bake::ReadFile(file);
  EXPECT_GT(Samples::FromBytes(played).Peak(), 0.8f);
  EXPECT_LT(Samples::FromBytes(played).Peak(), 1);
  const Samples loopAlone = Samples::FromBytes(played.substr(started + 3 * kBytesPerSecond, kBytesPerSecond), 2);
  EXPECT_NEAR(loopAlone.Loudness(), -30, 1.5);
}

}  // namespace
}  // namespace platform
