// The lobby's moves, by what is on the screen.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/play/players/player.h"

namespace tests {

inline constexpr const char* kHomeScene = "3.Home";
inline constexpr const char* kLobbyScene = "4.Wardling_Lobby";
inline constexpr const char* kRewardScene = "4.Wardling_Reward";

// The lobby's entrances by the chapter each opens, in the order in which the game numbers the chapters, and the folder
// of that chapter's player. The last two stand on the event maps.
inline constexpr std::array<std::pair<const char*, const char*>, 10> kEntrances{{{"ForeignBody", "foreign_body"},
                                                                                 {"Sea", "sea"},
                                                                                 {"Teeth", "teeth"},
                                                                                 {"Scrape", "scrape"},
                                                                                 {"Dog", "dog"},
                                                                                 {"Food", "food"},
                                                                                 {"Burn", "burn"},
                                                                                 {"Shock", "shock"},
                                                                                 {"Fire", "fire"},
                                                                                 {"Quake", "quake"}}};
inline constexpr int kRegularChapters = 8;

// What a child earns and must keep.
inline const std::vector<std::string> kEarnedKeys{"Wardling_contents_clear_count", "Wardling_hero_count",
                                                  "Wardling_medal_count", "Wardling_game_cycle"};

inline bool IsEvent(std::string_view chapter) { return chapter == "Fire" || chapter == "Quake"; }
// The number by which the game stores the chapter.
inline int ChapterNumber(std::string_view chapter) {
  return static_cast<int>(
      std::ranges::find_if(kEntrances, [&](const auto& entrance) { return entrance.first == chapter; }) -
      kEntrances.begin());
}

// The heroes and medals that the lobby has given after so many regular chapters were cleared.
inline int HeroesAfter(int clears) { return (clears >= 2) + (clears >= 6); }
inline int MedalsAfter(int clears) {
  return (clears >= 4) + (clears >= 8) + std::max(0, (std::min(clears, 24) - 8) / 2);
}

class LobbyPlayer {
 public:
  explicit LobbyPlayer(Player& child) : _child(child) {}

  // Everything that can be touched in the lobby waits until its arrival has played.
  bool IsArmed() { return _child.CanTouch("HeroCanvas/HeroButton"); }
  bool WaitUntilArmed(float seconds = 60) {
    return _child.WaitUntil([&] { return IsArmed(); }, seconds);
  }
  bool FlyHeroes(Vec2 by) { return _child.Swipe("Lobby/Hero", by); }
  bool OpenHeroes() { return _child.Tap("HeroCanvas/HeroButton"); }
  bool CloseHeroes() {
    return _child.WaitUntil([&] { return _child.CanTouch("Panel/Close"); }) && _child.Tap("Panel/Close");
  }
  bool TapCard(int idx) { return _child.Tap(Format("Icons/{0}", idx)); }
  bool OpenMedals() { return _child.Tap("MedalCanvas/MedalButton"); }
  bool Enter(std::string_view chapter) { return _child.Tap(Format("ContentsPos/*/{0}", chapter)); }
  bool EnterEvent(std::string_view chapter) { return _child.Tap(Format("Area_*/*/{0}", chapter)); }

 private:
  Player& _child;
};

}  // namespace tests
