// The driver as a program, the way that scripts and bug reports use it.
#include "tests/support/game_test.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

// Its output, then a line with its exit status.
std::string Drive(const std::string& arguments, const std::string& commands) {
  // The program goes in as $0, its arguments as an unquoted $1, which the shell splits at spaces,
  // and the commands as the format of printf, so a percent sign in them would be interpreted. The
  // shell ends with the status of echo, so a failing driver still gives text to compare.
  return bake::Run(
      {"sh", "-c", R"(printf "$2" | "$0" $1; echo "status $?")", BuildPath("wardling-drive"), arguments, commands});
}

TEST(DriveTest, TheSameSeedAndCommandsGiveTheSameOutput) {
  const std::string commands = "# next scene\nwait 5\ndown 1060 420\nup # on the button\nwait 200\ntree\n";
  const std::string output = Drive("--scene SampleScene1 --seed 3", commands);
  EXPECT_THAT(output, HasSubstr(R"("kind":"scene","name":"SampleScene2"})"));
  EXPECT_THAT(output, HasSubstr(R"("path":"Canvas/Previous")"));
  EXPECT_THAT(output, EndsWith("{\"frame\":208,\"kind\":\"done\"}\nstatus 0\n"));
  // Comparing the whole text also covers the frame numbers and the tree.
  EXPECT_EQ(Drive("--scene SampleScene1 --seed 3", commands), output);
}

TEST(DriveTest, BadUseIsOneLineAndStatusTwo) {
  for (const char* arguments : {"--sceen x", "--seed", "--size 0x5", "--scene Nowhere", "--fullscreen"}) {
    EXPECT_THAT(Drive(arguments, ""), MatchesRegex("wardling: [^\n]+\nstatus 2\n")) << arguments;
  }
  for (const char* command : {"jump", "wait", "wait -1", "down 1", "move 1 nan", "up 3", "network maybe", "size 5"}) {
    // No line end follows the command, so a last line without one has to be read too.
    EXPECT_THAT(Drive("--scene SampleScene1", command), EndsWith(Format("bad command \"{0}\"\nstatus 2\n", command)));
  }
}

}  // namespace
}  // namespace tests
