/*
 * Runs the sound sheet program against a loopback server that plays the sheet's script, and checks
 * its output, the request it sends and the table file it leaves. Each test has its own folder,
 * table and server. SetSheet chooses the reply before Command runs the program.
 */
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"
#include "tools/bake/files.h"

namespace {

using platform::Format;
using testing::HasSubstr;
using testing::Not;

// Written exactly as a download lays a table out, since the tests compare the file with it byte
// for byte.
constexpr std::string_view kTable = R"(include: common
narr_1: {Mabu: "Look: a crab!"}
pop_key: pop
hum_key: {effect: hum, pitch: 200, loop: true}
)";

// The command against a sheet on loopback.
class SoundSheetTest : public testing::Test {
 protected:
  SoundSheetTest() {
    // Format fills the numbered gap and lets the braces of the JSON pass. The "&" and the space in
    // the name make the upload show its escaping, and ID7 in the sheet's address has to come out
    // as sheetId.
    bake::WriteFile(settings, Format(R"({"soundSheet": {"script": "{0}", "name": "a&b c", "timeout": 2,
                                         "sheet": "https://sheets.invalid/spreadsheets/d/ID7/edit"}})",
                                     server.Url("/secret")));
    bake::WriteFile(table, kTable);
  }

  // What it printed; after "ok" when it succeeded.
  std::string Command(const std::string& command) const {
    try {
      return "ok " + bake::Run({tests::BuildPath("wardling-sound-sheet"), command, table, "--settings", settings});
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
  }

  void SetSheet(std::string sheet, int status = 200) { server.Answer("/secret", std::move(sheet), status); }

  tests::TemporaryFolder folder;
  // Both initialisers read folder, so it has to be declared before them.
  const std::string table = folder.path + "/sea.sounds.yaml", settings = folder.path + "/settings.json";
  tests::LoopbackServer server;
};

TEST_F(SoundSheetTest, ATableComesBackFromTheSheetAsItWas) {
  SetSheet("{}");
  EXPECT_THAT(Command("upload"), testing::AllOf(HasSubstr("upload result : True"), Not(HasSubstr("secret"))));
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.target, "/secret?sheetName=a%26b%20c&category1=&category2=&sheetId=ID7");
  EXPECT_EQ(request.contentType, "application/json");
  EXPECT_THAT(request.body, testing::StartsWith(R"({"datas":[{"category1":"","category2":"","type":"Narration",)"
                                                R"("localize":true,"file_name":"narr_1","ext":"opus","delay":0)"));

  // The uploaded body becomes the reply, so the download must turn the program's own rows back
  // into the same table.
  SetSheet(request.body);
  EXPECT_THAT(Command("download"), testing::StartsWith("ok"));
  EXPECT_EQ(bake::ReadFile(table), kTable);
}

TEST_F(SoundSheetTest, ADownloadReplacesTheRowsAndKeepsTheirWords) {
  SetSheet(R"({"datas": [
    {"key": "", "type": "UI"}, {"key": "odd", "type": "ui"},
    {"key": "new", "type": "UI", "file_name": "ding", "ext": "opus", "volume": 0.5, "overlap": 3},
    {"key": "stray", "type": "Effect", "file_name": "../music/lobby", "ext": "opus", "volume": 1, "overlap": 3},
    {"key": "narr_1", "type": "Narration", "localize": true, "file_name": "narr_1", "ext": "opus", "delay": 2,
     "volume": 1, "overlap": -1}]})");
  EXPECT_THAT(Command("download"), HasSubstr("download result : True"));
  // The row without a key and the one of type "ui" are dropped, and pop_key and hum_key go because
  // the reply lacks them. Values that equal the defaults, such as volume 1, are not written. The
  // include line and Mabu's words come from the old file, as the reply has neither.
  EXPECT_EQ(bake::ReadFile(table), R"(include: common
new: {file: ding, type: UI, volume: 0.5}
stray: {file: ../music/lobby}
narr_1: {Mabu: "Look: a crab!", delay: 2}
)");
  EXPECT_THAT(Command("find-clips"), HasSubstr("new: ding\nstray: no clip\n"));
}

TEST_F(SoundSheetTest, AFailureIsReportedAndLeavesTheTable) {
  // An empty object is a good answer to an upload, as in the first test, but not to a download.
  const std::vector<std::pair<std::string, int>> replies{
      {"", 200},   {"<html>", 200},           {"{oops}", 200},
      {"{}", 200}, {R"({"datas": []})", 500}, {R"({"datas": [{"key": "mute", "type": "UI", "overlap": 1}]})", 200},
  };
  for (const auto& [body, status] : replies) {
    SetSheet(body, status);
    EXPECT_THAT(Command("download"), Not(testing::StartsWith("ok"))) << body;
  }
  SetSheet("{}", 500);
  EXPECT_THAT(Command("upload"), HasSubstr("upload result : False"));
  server.StaySilent("/secret");
  // The timeout in the settings ends the wait for a server that does not answer. The message must
  // not give away the script's address, which contains "secret".
  EXPECT_THAT(Command("download"), testing::AllOf(HasSubstr("download result : False"), Not(HasSubstr("secret"))));
  EXPECT_EQ(bake::ReadFile(table), kTable);
}

}  // namespace
