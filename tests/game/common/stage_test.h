#pragma once

#include <string>

#include "game/common/stage_kit.h"
#include "module/sound/sound_manager.h"
#include "tests/support/game_test.h"

namespace tests {

using namespace Game::Wardling::Scripts;

// A camera and the common sounds, for the widgets of a stage.
class StageTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Open("Blank");
    Add("/Camera: {Camera: {}, CameraAutoAspect: {}}");
    Game::SoundManager::Instance().InitSoundSourceData(Game::Sound::SoundSourceData::Load("common"));
  }

  Action Count() {
    return owner.Then([this] { ++calls; });
  }

  // Runs until `Count` has been called, and gives the seconds that it took.
  float SecondsUntilCall() {
    const int before = calls;
    int frames = 0;
    for (; calls == before && frames < 60 * Time::kFrameRate; ++frames) Frames(1);
    return static_cast<float>(frames) / Time::kFrameRate;
  }

  Owner owner;
  int calls = 0;
};

}  // namespace tests
