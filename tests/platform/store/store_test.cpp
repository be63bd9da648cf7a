/*
 * Checks that saved values outlast restarts, damaged files, failed writes and a killed process.
 * Most tests set values, disturb the file or its folder, call Restart and read again. Damaged
 * contents are moved to numbered files and the last good copy is used in their place. The final
 * test covers the names the data folder accepts.
 */
#include "platform/store/store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/store/data_folder.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StoreTest = GameTest;

TEST_F(StoreTest, KeepsValuesAcrossRunsAndTracesEveryChange) {
  Store::SetInt("clears", -3);
  Store::SetString("name", "\"별\"\n");
  Store::SetInt("gone", 1);
  Store::Delete("gone");
  Store::Delete("never there");
  // Deleting a key that exists is traced as null; deleting one that does not leaves no record.
  EXPECT_THAT(Seen("store", "value"), ElementsAre("-3", "\"별\"\n", "1", "null"));

  Restart();
  EXPECT_EQ(Store::GetInt("clears"), -3);
  EXPECT_EQ(Store::GetString("name"), "\"별\"\n");
  EXPECT_FALSE(Store::Has("gone"));
  // A value of another type counts as absent, so the fallback is returned.
  EXPECT_EQ(Store::GetInt("name", 7), 7);
  EXPECT_EQ(Store::GetString("clears", "none"), "none");
}

TEST_F(StoreTest, SavesOnPause) {
  Store::SetInt("clears", 1);
  driver->SetPaused(true);
  EXPECT_EQ(DataFolder::Read("store.json"), "{\"clears\":1}\n");
}

TEST_F(StoreTest, SetsADamagedFileAsideAndUsesTheLastGoodCopy) {
  Store::SetInt("clears", 5);
  Store::Save();
  int number = 0;
  for (const char* damaged : {"", "{\"clears\": 9", "[]", "{\"clears\": {}}"}) {
    DataFolder::Write("store.json", damaged);
    Restart();
    EXPECT_EQ(Store::GetInt("clears"), 5) << damaged;
    EXPECT_EQ(DataFolder::Read(Format("store.damaged-{0}.json", ++number)), damaged);
  }
}

TEST_F(StoreTest, AFailedSaveIsLoggedAndTriedAgain) {
  Store::SetInt("clears", 2);
  std::filesystem::remove_all(dataFolder.path);
  Store::Save();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("store.json")));
  EXPECT_EQ(Store::GetInt("clears"), 2);

  std::filesystem::create_directory(dataFolder.path);
  // Nothing was set since the failed save, so the value can only come back if the store still held
  // it as unsaved.
  Restart();
  EXPECT_EQ(Store::GetInt("clears"), 2);
}

TEST_F(StoreTest, HoldsAWholeStateWheneverItsWriterIsKilled) {
  const auto saveRound = [](int round) {
    Store::SetInt("round", round);
    // The padding ends in the round number, so a file mixed from two saves would not match its own
    // round.
    Store::SetString("padding", std::string(20'000, 'x') + ToText(round));
    Store::Save();
  };
  saveRound(0);
  for (int attempt = 1; attempt <= 20; ++attempt) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child saves in this loop until it is killed; in the parent the condition fails at once.
    for (int round = 1; writer == 0; ++round) saveRound(round);
    usleep(attempt * 700);
    kill(writer, SIGKILL);
    // A kill takes effect a little later. Waiting makes sure the child no longer writes when the
    // parent reads.
    waitpid(writer, nullptr, 0);

    Restart();
    EXPECT_EQ(Store::GetString("padding"), std::string(20'000, 'x') + ToText(Store::GetInt("round")));
    ASSERT_FALSE(DataFolder::Has("store.damaged-1.json"));
  }
}

TEST_F(StoreTest, TheDataFolderTakesOnlyPlainNames) {
  for (const std::string name : {"", "..", "../out", "/tmp/out", "a/b", "a\\b", ".hidden", "a\nb"}) {
    EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
    EXPECT_FALSE(DataFolder::Read(name)) << name;
    // Write and Read of one name log a single error between them.
    EXPECT_EQ(TakeErrors().size(), 1) << name;
  }
}

}  // namespace
}  // namespace tests
