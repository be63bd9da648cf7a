// The base of tests that play the real game by touch.
#pragma once

#include <algorithm>
#include <memory>
#include <set>

#include "tests/play/players/chapters.h"
#include "tests/play/players/lobby.h"
#include "tests/support/game_test.h"

namespace tests {

class PlayTest : public GameTest {
 protected:
  PlayTest();
  void SetUp() override {}
  void TearDown() override;

  // Starts the game anew on the same data folder, with a new player. An empty scene starts from the logo.
  void Begin(const std::string& scene, const std::string& childName = "");
  void Begin(const Chapter& chapter, const std::string& childName);  // in the content that ships it

  // Takes turns until `done`. Throws, saying what is on the screen, on an error, on missing content, and after a minute
  // in which nothing new was heard or seen.
  void PlayUntil(const Turn& turn, const std::function<bool()>& done);
  void PlayUntil(const Chapter& chapter, const std::function<bool()>& done);
  void PlayToStage(const Chapter& chapter, std::string_view stageClass);
  void PlayToLobby(const Chapter& chapter);  // through its clear

  ObjectReport See(std::string_view what) { return child->First(what).value(); }  // it must be on the screen
  long TimesHeard(std::string_view soundKey) const { return std::ranges::count(Seen("sound", "key"), soundKey); }
  const std::string& Scene() const { return _scene; }
  // Each spoken line since Begin that began before the one before it had ended.
  const std::vector<std::string>& VoicesOverEachOther() const { return _voicesOverEachOther; }
  int LinesHeard() const { return _linesHeard; }  // spoken lines since Begin
  const std::string& Stage() const { return _stage; }

  // Writes build/plays/<name>.play and returns its path: the child's recording, or `commands` played some other way.
  std::string SaveRecording(const std::string& name) const { return SavePlay(name, child->Recording()); }
  std::string SavePlay(const std::string& name, const std::string& commands) const;

  std::unique_ptr<Player> child;

 private:
  void Record(const TraceRecord& record) override;
  [[noreturn]] void GiveUp(const std::string& reason);

  std::string _scene, _stage;
  std::set<std::string> _familiar;  // in this stage
  long _framesWithoutNews = 0;
  std::vector<std::string> _voicesOverEachOther;
  long _voiceFreeAt = 0;  // the frame at which the last line heard ends
  int _linesHeard = 0;
  std::string _lastLine;
};

}  // namespace tests
