/*
 * Plays a chapter as a simulated child until a condition holds, and gives up with a description of
 * the screen when errors appear or nothing new happens. Begin must come first, since it creates
 * the child. Record then follows the game's trace and keeps the current scene, stage and time
 * without news, on which the PlayUntil loops rely.
 */
#include "tests/play/players/play_test_base.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "module/sound/sound_manager.h"
#include "platform/core/time.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

constexpr uint64_t kSeed = 7;
constexpr long kPatience = 60L * Time::kFrameRate;
constexpr int kGlanceFrames = 4;
constexpr float kMischiefAfterMove = 0.2f;
constexpr float kMischiefWhileWaiting = 0.04f;

}  // namespace

PlayTest::PlayTest() {
  launch.options.contentFolder = BuildPath("content");
  launch.options.seed = kSeed;
}

void PlayTest::TearDown() {
  if (HasFailure() && child) {
    // The name of a parameterised test contains slashes, which would otherwise become folders in
    // the path.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::string recording = SaveRecording("failed/" + name);
    Guarded([&] { driver->Shot(recording + ".png"); });
    std::printf("The play so far, and its last picture: %s and .png\n", recording.c_str());
  }
  GameTest::TearDown();
}

void PlayTest::Begin(const std::string& scene, const std::string& childName) {
  // What the previous game left is dropped before the new one starts, so that records sent during
  // its start are kept.
  records.clear();
  _voicesOverEachOther.clear();
  _voiceFreeAt = 0;
  _linesHeard = 0;
  launch.scene = scene;
  launch.child = childName;
  Restart();
  if (scene.empty()) driver->Open(launch);
  child = std::make_unique<Player>(*driver, records, launch.options.seed);
}

void PlayTest::Begin(const Chapter& chapter, const std::string& childName) {
  // The folder stays in the launch options, so a later Begin by scene name uses it too.
  launch.options.contentFolder = BuildPath(chapter.content.empty() ? "content" : chapter.content);
  Begin(chapter.scene, childName);
}

void PlayTest::Record(const TraceRecord& record) {
  GameTest::Record(record);
  if (record.kind == "sound") {
    const auto* row = Tarvo::Module::Sound::SoundManager::Instance().GetSoundSourceByKey(record["key"]);
    if (row && row->type == Tarvo::Module::Sound::ESoundType::Narration) {
      // A narration of 2 seconds starting at frame 100 keeps the voice busy until 100 + 2 *
      // kFrameRate. Another one before that frame is noted as an overlap; one exactly on it is
      // not.
      if (record.frame < _voiceFreeAt) {
        _voicesOverEachOther.push_back(Format("{0} over {1}, frame {2}", record["key"], _lastLine, record.frame));
      }
      _voiceFreeAt = record.frame + std::lround(std::stof(record["length"]) * Time::kFrameRate);
      _lastLine = record["key"];
      ++_linesHeard;
    }
  }
  if (record.kind == "scene" || record.kind == "stage") {
    // A new scene has no stage until one is reported, so a chapter's turn finds no entry and just
    // waits.
    _stage = record.kind == "stage" ? record["name"] : "";
    if (record.kind == "scene") _scene = record["name"];
    _familiar.clear();
  }
  // Only the first appearance of a record since the last scene or stage change is news. A sound
  // that loops therefore cannot hide a game that is stuck, and log lines never count.
  if (record.kind != "log" && _familiar.insert(record["key"] + record["path"] + record["name"]).second) {
    _framesWithoutNews = 0;
  }
}

void PlayTest::PlayUntil(const Turn& turn, const std::function<bool()>& done) {
  while (!done()) {
    const long start = Time::Frame();
    const bool moved = turn(*child);
    // A turn that took no game time must still let frames pass, or the loop would spin on the same
    // frame forever.
    if (Time::Frame() == start) child->WaitFrames(moved ? 1 : kGlanceFrames);
    _framesWithoutNews += Time::Frame() - start;

    const bool isSteering = child->IsHolding();
    // Mischief is likelier after a finished move (0.2) than while waiting or steering with the
    // finger down (0.04). The condition is asked again so that none happens once the goal is
    // reached.
    if (!done() && child->Slips(moved && !isSteering ? kMischiefAfterMove : kMischiefWhileWaiting))
      child->MakeMischief();

    if (const auto errors = TakeErrors(); !errors.empty()) GiveUp(testing::PrintToString(errors));
    if (_framesWithoutNews > kPatience) GiveUp("no progress for a minute");
  }
}

void PlayTest::PlayUntil(const Chapter& chapter, const std::function<bool()>& done) {
  std::string playing = _stage;
  const Turn turn = [&](Player& player) {
    // A finger held down in one stage must not carry over into the next.
    if (std::exchange(playing, _stage) != _stage) player.Release();
    const auto stage = chapter.stages.find(_stage);
    return stage != chapter.stages.end() && stage->second(player);
  };
  PlayUntil(turn, done);
  child->Release();
}

void PlayTest::PlayToStage(const Chapter& chapter, std::string_view stageClass) {
  PlayUntil(chapter, [&] { return _stage == stageClass; });
}

void PlayTest::PlayToLobby(const Chapter& chapter) {
  const auto clears = [&] { return std::ranges::count(Seen("analytics", "name"), chapter.clearEvent); };
  // The records may already hold clears from earlier rounds, so the count has to grow by exactly
  // one: from 2 to 3, neither 2 nor 4.
  const auto before = clears();
  PlayUntil(chapter, [&] { return _scene == kLobbyScene; });
  if (clears() != before + 1) GiveUp(Format("back in the lobby without one {0}", chapter.clearEvent));
}

void PlayTest::GiveUp(const std::string& reason) {
  constexpr size_t kLastSounds = 6;
  std::string story =
      Format("{0}\n  in {1} at frame {2}\n  last heard:", reason, _stage.empty() ? _scene : _stage, Time::Frame());
  const std::vector<std::string> sounds = Seen("sound", "key");
  // With 10 sounds this starts at index 4; with fewer than six it starts at 0 instead of wrapping
  // below zero.
  for (size_t i = sounds.size() - std::min(kLastSounds, sounds.size()); i < sounds.size(); ++i)
    story += ' ' + sounds[i];
  story += "\n  touchable:";
  for (const ObjectReport& thing : drive::Driver::Tree()) {
    if (thing.touch) story += ' ' + thing.path;
  }
  throw std::runtime_error(story);
}

std::string PlayTest::SavePlay(const std::string& name, const std::string& commands) const {
  const Options& options = launch.options;
  std::string arguments = "# args:";
  if (!launch.scene.empty()) arguments += " --scene " + launch.scene;
  if (!launch.child.empty()) arguments += " --child " + launch.child;
  arguments += Format(" --seed {0}", options.seed);
  // Content folder and size are written only where they differ from the defaults; the seed is
  // always written, as the play depends on it.
  if (options.contentFolder != BuildPath("content")) arguments += " --content " + options.contentFolder;
  if (options.width != Options().width || options.height != Options().height) {
    arguments += Format(" --size {0}x{1}", options.width, options.height);
  }
  const std::filesystem::path file = BuildPath("plays/" + name + ".play");
  std::filesystem::create_directories(file.parent_path());
  bake::WriteFile(file, arguments + '\n' + commands);
  return file;
}

}  // namespace tests
