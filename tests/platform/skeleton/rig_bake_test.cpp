/*
 * Runs the rig bake on tiny sources and compares what it prints. Complaint writes one rig file
 * with the line under test in third place, bakes it in temporary folders and returns the captured
 * error output. The table then pairs each faulty line with part of the message it must cause.
 */
#include "platform/render/atlas_page.h"
#include "tests/support/game_test.h"
#include "tools/bake/bake.h"
#include "tools/bake/files.h"
#include "tools/bake/rigs/rig_compiler.h"

namespace tests {
namespace {

// What the bake says of a rig whose third line is `line`.
std::string Complaint(const std::string& line) {
  // Both folders are declared before the bake, so they are removed after it has been destroyed.
  const TemporaryFolder sources;
  const TemporaryFolder output;
  bake::WriteFile(sources.path + "/a.rig.yaml", "toy/a:\n  sprite: ball\n  " + line + "\n");
  testing::internal::CaptureStderr();
  bake::Bake bake({sources.path}, output.path + "/content", output.path + "/cache");
  // Publishes the name the rig's own `sprite: ball` resolves to. Without it, every case would also
  // complain of a missing sprite.
  bake.Publish(kSpriteKind, "toy/ball", "", {});
  bake::BakeRigs(bake);
  // Finish must come before the output is read, or what it prints would be missed.
  bake.Finish();
  return testing::internal::GetCapturedStderr();
}

TEST(RigBake, NamesTheFileAndLineOfEveryMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"bone: {}", "bone"},
      {"extends: toy/b", "no rig"},
      {"extends: toy/a", "extends itself"},
      {"bones: {arm: body 0 0}", "no bone \"body\""},
      {"bones: {arm: hand 0 0, hand: arm 0 0}", "own ancestor"},
      {"bones: {arm: root 0}", "expected y"},
      {"bones: {arm: root 0 0 bat}", "no sprite \"toy/bat\""},
      {"bones: {arm: root 0 0 ball over=head}", "no bone \"head\""},
      {"bones: {arm: root 0 0 ball spin=3}", "means nothing"},
      {"skins: {red: {hat: ball}}", "no bone \"hat\""},
      {"blink: {root: {ball: shut}}", "no attachment"},
      {"animations: {a: b}", "no pose or animation"},
      {"animations: {a: b, b: a}", "uses itself"},
      {"animations: {a: {root.spin: 3}}", "not a channel"},
      {"animations: {a: {root.x: {1 wobbly: 3}}}", "not an ease"},
      {"animations: {a: {root.x: {1: 3, .5: 0}}}", "order of time"},
      {"animations: {a: {root.reach: 0 0}}", "two bones"},
      {"animations: {a: {length: 1, events: {2: late}}}", "outside the length"},
  };
  // A correct line must print nothing, which shows that the two lines around it cause no complaint
  // of their own.
  EXPECT_EQ(Complaint("animations: {a: {root.x: sine 3}}"), "");
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(Complaint(line), AllOf(testing::HasSubstr("a.rig.yaml:3:"), testing::HasSubstr(message))) << line;
  }
}

}  // namespace
}  // namespace tests
