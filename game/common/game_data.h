#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/game.h"
#include "module/core/singleton.h"

namespace Game::Wardling::Scripts::Common {

class GameScene;
class GameStage;

// The stored progress, and the choices of the running play. Every setter saves at once; every getter gives a value in
// range, whatever the store holds.
class GameData : public Tarvo::Module::Core::PersistentSingleton<GameData> {
 public:
  enum class EContentsType { ForeignBody, Sea, Teeth, Scrape, Dog, Food, Burn, Shock, Fire, Quake, None };
  static constexpr int kChapterCount = 10;
  static constexpr int kCycleCount = 4;
  static constexpr int kSlotCount = 4;
  static constexpr int kMedalCount = 10;  // the medals there are to win

  // The values of ContentsState.
  static constexpr int kNotCleared = 0;
  static constexpr int kJustCleared = 1;
  static constexpr int kCelebrated = 2;

  // A map area's entrances: [game cycle][slot] is an index into the lobby's list of regular chapters.
  using Grid = std::array<std::array<int, kSlotCount>, kCycleCount>;

  static constexpr std::string_view key_coin = "Wardling_coin";
  static constexpr std::string_view key_game_tutorial = "Wardling_tutorial_{0}_{1}";
  static constexpr std::string_view key_game_enter = "Wardling_game_enter_{0}";
  static constexpr std::string_view key_game_cycle = "Wardling_game_cycle";
  static constexpr std::string_view key_contents_state = "Wardling_contents_state_{0}";
  static constexpr std::string_view key_contents_clear_count = "Wardling_contents_clear_count";
  static constexpr std::string_view key_last_clear_contents = "Wardling_last_clear_contents";
  static constexpr std::string_view key_contents_clear_event_state = "Wardling_contents_clear_event_state";
  static constexpr std::string_view key_event_contents = "Wardling_event_contents";
  static constexpr std::string_view key_hero_count = "Wardling_hero_count";
  static constexpr std::string_view key_medal_count = "Wardling_medal_count";
  static constexpr std::string_view key_hero_reward_state = "Wardling_hero_reward_state_{0}";
  static constexpr std::string_view key_medal_reward_state = "Wardling_medal_reward_state_{0}";

  static constexpr std::string_view Home = "3.Home";
  static constexpr std::string_view Lobby = "4.Wardling_Lobby";
  static constexpr std::string_view Reward = "4.Wardling_Reward";
  static constexpr std::string_view ForeignBody = "5.Wardling_ForeignBody";
  static constexpr std::string_view Sea = "6.Wardling_Sea";
  static constexpr std::string_view Teeth = "7.Wardling_Teeth";
  static constexpr std::string_view Scrape = "8.Wardling_Scrape";
  static constexpr std::string_view Dog = "9.Wardling_Dog";
  static constexpr std::string_view Food = "10.Wardling_Food";
  static constexpr std::string_view Burn = "11.Wardling_Burn";
  static constexpr std::string_view Shock = "12.Wardling_Shock";
  static constexpr std::string_view Fire = "13.Wardling_Fire";
  static constexpr std::string_view Quake = "14.Wardling_Quake";

  // Each chapter's two children; the game cycles take turns.
  static constexpr std::array<std::array<std::string_view, 2>, kChapterCount> Contents_Character{{
      {"pinky", "elon"},
      {"tom", "pinky"},
      {"bell", "rou"},
      {"rou", "bell"},
      {"jackjack", "bell"},
      {"jackjack", "tom"},
      {"elon", "rou"},
      {"elon", "jackjack"},
      {"bell", "tom"},
      {"pinky", "jackjack"},
  }};

  Ref<GameScene> currentGameScene;
  Ref<GameStage> currentGameStage;
  bool isFromHomeScene = true;  // whether the last move went to the home scene
  std::string preScene{Home};   // where the last move began
  std::string sceneCharacterName;
  EContentsType contentsType = EContentsType::None;
  int selectIdx_0 = 0;  // choices that one stage leaves for a later one
  int selectIdx_1 = 0;
  bool isShowContentsClearEvent = false;
  Grid _Area_0_Contents = kFirstArea0;
  Grid _Area_1_Contents = kFirstArea1;
  float testGameSpeed = 1;
  bool isTestFastClear = false;

  static bool IsChild(std::string_view name);
  static bool HasChild(EContentsType type, std::string_view name);
  static bool IsEventChapter(EContentsType type) { return type == EContentsType::Fire || type == EContentsType::Quake; }
  // These three give an empty text for what is not a chapter; the lobby and the reward scene have analytics names too.
  static std::string_view SceneName(EContentsType type);
  static std::string_view FirebaseContentName(EContentsType type);
  static std::string_view FirebaseContentName(std::string_view sceneName);

  int Coin() const;
  void SetCoin(int value);

  // Tutorials and entries are kept for each scene: these four are about the active one.
  void FinishTutorial(int idx);
  bool IsFinishTutorial(int idx) const;
  void GameEnter();
  int GetGameEnter() const;

  // Moves on to the next row of the grids, and reshuffles them after the last.
  void GameCycleEnd();
  int GetGameCycle() const;

  // kJustCleared also counts the clear and makes the lobby's celebration due.
  void ContentsState(EContentsType type, int state);
  int GetContentsState(EContentsType content) const;
  int GetContentsClearCount() const;
  void LastClearContent(EContentsType contentType);
  EContentsType GetLastClearContent() const;

  // 0 nothing to celebrate, 1 a star is due, 2 a hero or a medal is due.
  void ConetntsClearEventState(int state);
  int GetConetntsClearEventState() const;
  // 0 no event map, 1 it is shown, 2 it is to be shown again.
  void EventContent(int state);
  int GetEventContent() const;

  void HeroCount();  // adds one
  // A hero or a medal has been celebrated: the count goes up and the clear's celebration ends, in one save, so that
  // a stop between the two can neither lose the reward nor give it twice.
  void AwardHero();
  void AwardMedal();
  int GetHeroCount() const;
  void MedalCount();  // adds one
  int GetMedalCount() const;
  void SetHeroRewardState(int idx, int state);
  int GetHeroRewardState(int idx) const;
  void SetMedalRewardState(int idx, int state);
  int GetMedalRewardState(int idx) const;

  // Reads both grids; missing or damaged ones are dealt anew.
  void LoadArea();
  // Shuffles the rows of both grids and stores them.
  void SaveArea();

 private:
  static constexpr Grid kFirstArea0{{{5, 7, 3, 2}, {2, 1, 5, 4}, {4, 7, 3, 0}, {0, 3, 1, 2}}};
  static constexpr Grid kFirstArea1{{{4, 6, 1, 0}, {0, 3, 7, 6}, {1, 6, 2, 5}, {5, 7, 4, 6}}};

  static void ShuffleAllRows(Grid& arr);
  static void SaveSingle(const Grid& arr, std::string_view key);
  static std::optional<Grid> LoadSingle(std::string_view key);
};

using EContentsType = GameData::EContentsType;

}  // namespace Game::Wardling::Scripts::Common
