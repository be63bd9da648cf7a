/*
 * Feeds raw mouse and finger events into the input queue and checks the pointer phases that the
 * game sees frame by frame. Several events may arrive between two frames, yet a pointer shows one
 * phase per frame, so later steps have to wait for later frames.
 */
#include "platform/input/input.h"

#include "platform/core/names.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using testing::ElementsAre;

class InputTest : public GameTest {
 protected:
  // What the first pointer does in each of the next frames.
  std::vector<std::string> Watch(int frames) {
    std::vector<std::string> seen;
    while (std::ssize(seen) < frames) {
      Frames(1);
      const auto& pointers = Input::Pointers();
      seen.push_back(pointers.empty() ? "none"
                                      : Format("{0} {1}", EnumName(pointers[0].phase), pointers[0].position.x));
    }
    return seen;
  }
};

TEST_F(InputTest, AFlickWithinOneFrameLosesNoStep) {
  // The move to 2 and the release at 3 merge into one "Moved 3", and the end follows a frame
  // later. The finger's touch waits until the mouse pointer has ended.
  InputFeed::MouseButton(true, {1, 0});
  InputFeed::MouseMove({2, 0});
  InputFeed::MouseButton(false, {3, 0});
  InputFeed::FingerDown(4, {9, 0});
  EXPECT_THAT(Watch(5), ElementsAre("Began 1", "Moved 3", "Ended 3", "Began 9", "Stationary 9"));
  EXPECT_FALSE(Input::UsesMouse());
}

TEST_F(InputTest, ANudgedMouseLeavesAFingerItsDragAndAPauseCancelsIt) {
  InputFeed::FingerDown(0, {5, 0});
  // No button is held, so this move must neither add a pointer nor take the place of the finger at
  // 5.
  InputFeed::MouseMove({70, 0});
  EXPECT_THAT(Watch(2), ElementsAre("Began 5", "Stationary 5"));
  driver->SetPaused(true);
  driver->SetPaused(false);
  EXPECT_THAT(Watch(2), ElementsAre("Cancelled 5", "none"));
}

}  // namespace
}  // namespace tests
