/*
 * Checks how the game's progress is stored, restored and repaired. The tests write through
 * GameData or straight into the store, some of them restart, and then read the values back through
 * GameData. A layout is dealt when there is none that can be used, and is kept in the store as
 * text with its rows, columns and numbers.
 */
#include "game/common/game_data.h"

#include <limits>

#include "platform/store/store.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Game::Wardling::Scripts;
using testing::UnorderedElementsAre;

constexpr const char* kArea0 = "Wardling_Area_0_Contents";
constexpr const char* kArea1 = "Wardling_Area_1_Contents";

class Progress : public GameTest {
 protected:
  static GameData& Game() { return GameData::Instance(); }

  // Only the members of a row are fixed, not their order, so the check holds for every deal from
  // these grids.
  static void ExpectDealtFromTheFirstGrids() {
    EXPECT_THAT(Game()._Area_0_Contents[0], UnorderedElementsAre(5, 7, 3, 2));
    EXPECT_THAT(Game()._Area_0_Contents[3], UnorderedElementsAre(0, 3, 1, 2));
    EXPECT_THAT(Game()._Area_1_Contents[1], UnorderedElementsAre(0, 3, 7, 6));
  }
};

// Fire becomes the last cleared chapter but leaves the count at 0, and Dog, set straight to
// celebrated, does not replace it. Sea does count, and its state, the count and the event state
// outlast the restart.
TEST_F(Progress, OnlyTheClearOfARegularChapterIsCounted) {
  Game().ContentsState(EContentsType::Fire, GameData::kJustCleared);
  Game().ContentsState(EContentsType::Dog, GameData::kCelebrated);
  EXPECT_EQ(Game().GetLastClearContent(), EContentsType::Fire);
  EXPECT_EQ(Game().GetContentsClearCount(), 0);
  EXPECT_EQ(Game().GetConetntsClearEventState(), 0);

  Game().ContentsState(EContentsType::Sea, GameData::kJustCleared);
  Restart();
  EXPECT_EQ(Store::GetInt("Wardling_contents_state_Sea"), 1);
  EXPECT_EQ(Game().GetContentsClearCount(), 1);
  EXPECT_EQ(Game().GetConetntsClearEventState(), 1);
}

TEST_F(Progress, TheLayoutLastsUntilTheCyclesComeRound) {
  Game().LoadArea();
  ExpectDealtFromTheFirstGrids();
  const GameData::Grid dealt = Game()._Area_0_Contents;
  EXPECT_THAT(Store::GetString(kArea0), testing::StartsWith(R"({"rows":4,"cols":4,"data":[)"));

  // Stops one short of the full round, so the layout has to survive both these cycles and the
  // restart. The next end brings the cycle back to 0 and makes LoadArea deal again.
  for (int cycle = 1; cycle < GameData::kCycleCount; ++cycle) Game().GameCycleEnd();
  Restart();
  Game().LoadArea();
  EXPECT_EQ(Game()._Area_0_Contents, dealt);

  Game().GameCycleEnd();
  Game().LoadArea();
  EXPECT_EQ(Game().GetGameCycle(), 0);
  // The checked rows get the same numbers as before, so there only their order can tell the new
  // deal from the old one.
  EXPECT_NE(Game()._Area_0_Contents, dealt);
  ExpectDealtFromTheFirstGrids();
}

// Beyond broken text, the list holds layouts that parse but do not fit: three numbers for sixteen
// places, 2 by 8 instead of 4 by 4, a 99, a first row with 4 in place of 2, an object among the
// numbers, and sizes whose product overflows 32 bits. The medal counted at the start must still be
// there at the end.
TEST_F(Progress, ADamagedLayoutIsDealtAnewAndTheRestIsKept) {
  Game().MedalCount();
  for (const char* damaged : {
           "",
           "{",
           "[1,2]",
           "null",
           R"({"rows":4,"cols":4,"data":[1,2,3]})",
           R"({"rows":2,"cols":8,"data":[5,7,3,2,2,1,5,4,4,7,3,0,0,3,1,2]})",
           R"({"rows":4,"cols":4,"data":[5,7,3,99,2,1,5,4,4,7,3,0,0,3,1,2]})",
           R"({"rows":4,"cols":4,"data":[5,7,3,4,2,1,5,4,4,7,3,0,0,3,1,2]})",
           R"({"rows":4,"cols":4,"data":[5,7,3,2,2,1,5,4,4,7,3,{},0,3,1,2]})",
           R"({"rows":2000000000,"cols":2000000000,"data":"x"})",
       }) {
    SCOPED_TRACE(damaged);
    Game().SaveArea();
    Store::SetString(kArea0, damaged);
    Game().LoadArea();
    ExpectDealtFromTheFirstGrids();
    // The repaired layout is written back too, not just held in memory.
    EXPECT_NE(Store::GetString(kArea0), damaged);
  }
  // A number where text belongs counts as damage as well.
  Store::SetInt(kArea1, 7);
  Game().LoadArea();
  ExpectDealtFromTheFirstGrids();
  EXPECT_EQ(Game().GetMedalCount(), 1);
}

TEST_F(Progress, ValuesOutOfRangeOrOfTheWrongTypeReadAsSoundOnes) {
  Store::SetInt(GameData::key_game_cycle, 9);
  Store::SetInt(GameData::key_hero_count, 50);
  Store::SetInt(GameData::key_medal_count, -3);
  Store::SetInt(GameData::key_last_clear_contents, 10);
  Store::SetString(GameData::key_event_contents, "two");
  // Counting one more clear from the largest int must not wrap round to a negative count.
  Store::SetInt(GameData::key_contents_clear_count, std::numeric_limits<int>::max());
  EXPECT_EQ(Game().GetGameCycle(), 3);
  EXPECT_EQ(Game().GetHeroCount(), 2);
  EXPECT_EQ(Game().GetMedalCount(), 0);
  Store::SetInt(GameData::key_medal_count, 50);
  EXPECT_EQ(Game().GetMedalCount(), GameData::kMedalCount);  // the wall has no eleventh place
  EXPECT_EQ(Game().GetLastClearContent(), EContentsType::ForeignBody);
  EXPECT_EQ(Game().GetEventContent(), 0);
  Game().ContentsState(EContentsType::Sea, GameData::kJustCleared);
  EXPECT_GT(Game().GetContentsClearCount(), 0);
}

}  // namespace
}  // namespace tests
