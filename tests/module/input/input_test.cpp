/*
 * Feeds raw finger and mouse events into the input system and checks which target hears them, in
 * what order, and where dragged targets end up. Target builds a touchable object whose three
 * events write lines into heard, and Heard hands those lines over and empties the list. The
 * pointer helpers take world positions, turn them into pixels through the main camera and let one
 * frame pass, so the event has been handled when they return. Later cases cover widgets in front,
 * interruptions, handlers that change the scene and the limits on movement.
 */
#include "platform/input/input.h"
#include "module/input/input_manager.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using Tarvo::Module::Input::InputManager;
using Tarvo::Module::Input::UserInput;
using testing::ElementsAre;
using testing::IsEmpty;

class TouchTargetTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Add("/Camera: {Camera: , CameraAutoAspect: }");
  }

  Ref<UserInput> Target(const std::string& name, const std::string& settings = "useDrag: true", int order = 0) {
    const auto target = Add("/" + name + ": {SpriteRenderer: {order: " + std::to_string(order) +
                            "}, BoxCollider: [[2, 2]], UserInput: {" + settings + "}}")
                            ->Get<UserInput>();
    target->onPress.Add(Note("press"));
    target->onDrag.Add(Note("drag"));
    target->onRelease.Add(Note("release"));
    return target;
  }

  // Builds a handler that writes the event, the target's name and "inside" if IsEnter holds at
  // that moment. The word is captured by value because the handler outlives this call. Further
  // handlers run beside this one, so a case can add its own and still read the log.
  Callback<Ref<UserInput>> Note(const std::string& what) {
    return listener.Then([this, what](const Ref<UserInput>& target) {
      heard.push_back(what + " " + target->Name() + (target->IsEnter() ? " inside" : ""));
    });
  }

  static Vec2 Pixel(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  void Down(Vec2 world, int finger = 0) {
    InputFeed::FingerDown(finger, Pixel(world));
    Frames(1);
  }
  void Move(Vec2 world, int finger = 0) {
    InputFeed::FingerMove(finger, Pixel(world));
    Frames(1);
  }
  void Up(int finger = 0) {
    InputFeed::FingerUp(finger);
    Frames(1);
  }
  // Leaves the list empty, so each check sees just the events since the one before.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Owner listener;
  std::vector<std::string> heard;
};

TEST_F(TouchTargetTest, TheHighestTouchableTargetGetsTheWholePress) {
  Target("Low", "useDrag: true", 2);
  const auto high = Target("High", "useDrag: true", 5);
  // Neither draggable nor clickable, so it is passed over in spite of its higher order, as is the
  // locked one below.
  Target("Inert", "", 9);
  Target("Locked", "useClick: true, interactable: false", 9);
  Down({0.5f, 0});
  Frames(3);
  Move({2.5f, 1});
  // The grip is kept: the finger went from (0.5, 0) to (2.5, 1), so the target moves by (2, 1) and
  // does not jump to the finger.
  EXPECT_NEAR(Distance(high->Position(), Vec3(2, 1)), 0, 1e-4f);
  Up();
  EXPECT_THAT(Heard(), ElementsAre("press High", "drag High", "release High inside"));
  // IsEnter still held inside the release handler, as the log shows, and is cleared only after it.
  EXPECT_FALSE(high->IsEnter() || high->IsClicked());
}

TEST_F(TouchTargetTest, TheMouseIsInsideFromThePressOn) {
  Target("Button", "useClick: true");
  InputFeed::MouseButton(true, Pixel({0, 0}));
  Frames(1);
  InputFeed::MouseMove(Pixel({3, 0}));
  Frames(1);
  InputFeed::MouseButton(false, Pixel({3, 0}));
  Frames(1);
  // A mouse press already reports inside, while a finger's press in the other cases does not. At
  // the release the pointer is at x 3, outside a box that reaches x 1.
  EXPECT_THAT(Heard(), ElementsAre("press Button inside", "release Button"));
}

TEST_F(TouchTargetTest, OnlyAFingerOnATargetShutsOutTheOthers) {
  Target("A");
  Target("B")->SetX(3);
  // Finger 1 touches nothing and so claims nothing. Finger 2 then claims A, and until it lifts,
  // finger 3 on B and the lifting of finger 1 go unheard.
  Down({-4, 0}, 1);
  Down({0, 0}, 2);
  Down({3, 0}, 3);
  Move({3, 1}, 3);
  Up(3);
  Up(1);
  EXPECT_THAT(Heard(), ElementsAre("press A"));
  Up(2);
  EXPECT_THAT(Heard(), ElementsAre("release A inside"));
}

TEST_F(TouchTargetTest, AWidgetTakesThePressAndHidesTheTouchBox) {
  Target("Cup");
  EXPECT_EQ(drive::Driver::Look("Cup")->touch->Center(), Vec2(640, 360));
  const auto canvas = Add("/Canvas: {Canvas: , /Block: {Widget: {size: [400, 400]}, Image: {touchable: true}}}");
  Frames(1);
  std::vector<InputManager::ETouchType> types;
  InputManager::Instance().OnTouchStartEvent.Add(
      listener.Then([&](InputManager::ETouchType type, Vec3) { types.push_back(type); }));
  // The widget covers the whole target on the screen, so there is no spot left where a tap would
  // reach it.
  EXPECT_FALSE(drive::Driver::Look("Cup")->touch);
  Tap(Vec2{640, 360});
  Tap(Vec2{10, 10});
  EXPECT_THAT(Heard(), IsEmpty());
  canvas->SetActive(false);
  Tap("Cup");
  using enum InputManager::ETouchType;
  EXPECT_THAT(types, ElementsAre(UI, None, UserInput));
}

TEST_F(TouchTargetTest, TheTouchBoxOfAPartlyCoveredTargetLeadsToIt) {
  const auto under = Target("Under", "useClick: true");
  const auto over = Target("Over", "useClick: true", 1);
  EXPECT_FALSE(drive::Driver::Look("Under")->touch);
  // Over now spans x -0.4 to 1.6 and Under -1 to 1, so the middle of Under is still covered. The
  // tap has to aim at the free strip from -1 to -0.4.
  over->SetX(0.6f);
  Tap("Under");
  EXPECT_THAT(Heard(), ElementsAre("press Under", "release Under inside"));
  // At x 9 the box spans 8 to 10, past the screen edge at 6.4.
  under->SetX(9);
  EXPECT_FALSE(drive::Driver::Look("Under")->touch);
}

TEST_F(TouchTargetTest, EveryInterruptionReleasesOnce) {
  const auto target = Target("Cup");
  // Asks for another release from inside the release handler. The manager must let go of the
  // target before it calls out, or this would report the release again or recurse.
  target->onRelease.Add(listener.Then([] { InputManager::Instance().InputRelease(); }));
  const std::function<void()> interruptions[] = {
      [&] { driver->Back(); }, [&] { driver->SetPaused(true), driver->SetPaused(false); },
      [&] { InputManager::Instance().Pause = true, Frames(1), InputManager::Instance().Pause = false; },
      [&] { InputManager::Instance().SetEnabled(false), Up(), InputManager::Instance().SetEnabled(true); },  // vanishes
  };
  for (const auto& interrupt : interruptions) {
    Down({0, 0});
    interrupt();
    Frames(3);
    // Whether the release counts as inside may differ between the interruptions, so only its start
    // is compared. The number of events is exact.
    EXPECT_THAT(Heard(), ElementsAre("press Cup", testing::StartsWith("release Cup")));
    Up();
    EXPECT_THAT(Heard(), IsEmpty());
  }
}

TEST_F(TouchTargetTest, AHandlerMayHandOverDisableOrDestroy) {
  const auto item = Target("Item");
  const auto copy = Target("Copy");
  copy->SetX(5);
  // Runs after the logging handler, so "drag Item" is written before the item hands its finger to
  // the copy and destroys itself in its own event.
  item->onDrag.Add(listener.Then([&] {
    InputManager::Instance().SetTarget(copy);
    item->Destroy();
  }));
  Down({0, 0});
  Move({1, 0});
  Move({2, 0});
  // The copy stood at x 5 and ends at the finger's x 2, so a target handed over by SetTarget does
  // not keep its distance from the finger.
  EXPECT_NEAR(copy->Position().x, 2, 1e-4f);
  // A disabled target loses the finger silently: neither the next move nor the release is heard.
  copy->SetEnabled(false);
  Move({3, 0});
  Up();
  EXPECT_THAT(Heard(), ElementsAre("press Item", "drag Item", "drag Copy"));
}

TEST_F(TouchTargetTest, MovesAreClamped) {
  const struct {
    std::string settings;
    Vec2 to, expected;
  } cases[] = {
      {"useDrag: true", {-20, 20}, {-5.4f, 2.6f}},
      {"useDrag: true, customPaddingRight: 2, customPaddingBottom: -1", {20, -20}, {3.4f, -3.6f}},
      {"useDrag: true, allowLeft: false", {-1, 1}, {0, 1}},
      {"useDrag: true, allowYAxis: false", {1, 1}, {1, 0}},
      {"useDrag: true, boundraryScreen: false, allowDown: false", {20, -20}, {20, 0}},
      {"useClick: true", {20, 20}, {6.4f, 3.6f}},
  };
  // The screen reaches 6.4 by 3.6 from the centre, and a draggable 2 by 2 box keeps half its size
  // inside: 6.4 - 1 = 5.4. Custom paddings add to that, so 2 on the right gives 3.4 and -1 at the
  // bottom gives -3.6. A direction that is not allowed keeps the old coordinate, and a target with
  // useClick alone is held by its centre.
  for (const auto& test : cases) {
    const auto target = Target("Prop", test.settings);
    target->Move(test.to);
    EXPECT_NEAR(Distance(target->Position().XY(), test.expected), 0, 1e-4f) << test.settings;
  }
}

TEST_F(TouchTargetTest, PaddingsFollowTheRealShapeAndABoundaryLastsAsLongAsItsBox) {
  const auto target =
      Add("/Prop: {scale: [-2, 1], PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}, UserInput: {useDrag: true}}")
          ->Get<UserInput>();
  const auto boundary = Add("/Boundary: {at: [1, 0], BoxCollider: [[6, 4]]}");
  InputManager::Instance().SetMovableBoundary(boundary->Get<BoxCollider>());
  target->Move({-20, 20});
  // Scaled by -2, the triangle reaches 2 to the left, 0 to the right and 1 up. The boundary spans
  // x -2 to 4 and y -2 to 2, so the target stops at -2 + 2 = 0 and 2 - 1 = 1.
  EXPECT_EQ(target->Position(), Vec3(0, 1));
  boundary->Destroy();
  Frames(1);
  target->Move({20, 0});
  EXPECT_NEAR(target->Position().x, 6.4f, 1e-4f);
  target->ModifyCollsionRadius(1);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(TouchTargetTest, AReplacedColliderCountsAtOnceAndALostCameraHarmsNothing) {
  const auto target = Target("Prop");
  target->TouchCollider()->Remove();
  target->Add<CircleCollider>()->SetRadius(3);
  target->RefreshColliderData();
  target->Move({20, 0});
  // The new circle counts within the same frame: 6.4 - 3 = 3.4.
  EXPECT_NEAR(target->Position().x, 3.4f, 1e-4f);
  Down({1, 0});
  Find("Camera")->Destroy();
  Frames(1);
  // Goes through the driver in pixels, because this fixture's Move needs the main camera, which is
  // gone. The press must still end in one release.
  driver->Move({0, 0});
  driver->Up();
  EXPECT_THAT(Heard(), ElementsAre("press Prop", "release Prop"));
}

}  // namespace
}  // namespace tests
