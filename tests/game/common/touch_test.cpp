/*
 * Drives props, relays, hints and curves with a scripted finger and a stepped clock. ArmCup and
 * Group build an object and hook up Count, so count tells how often a prop came home or a hint
 * began. Many checks read a position or scale at a set frame, so the times in them are tied to the
 * lengths of the movements.
 */
#include "game/common/bezier_curve.h"
#include "game/common/collision.h"
#include "game/common/group_touch_guide.h"
#include "game/common/show_touch_guide.h"
#include "game/common/touch_drag_object.h"
#include "platform/tween/tween.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Game::Wardling::Scripts::Common;
using testing::ElementsAre;

class TouchTest : public GameTest {
 protected:
  Ref<TouchDragObject> ArmCup(TouchDragObject::EObjectType type) {
    const auto cup = Add(R"(
/Cup: {scale: 0.5, SpriteRenderer: {order: 3}, BoxCollider: [[2, 2]], TouchDragObject: {useDrag: true}}
/Camera: {Camera: })")
                         ->Get<TouchDragObject>();
    const auto comeBack = stage.Then([this](const Ref<TouchDragObject>& prop) { prop->ComeBack(Count()); });
    cup->InitObject(stage.Then([] {}), comeBack, {}, type, 1.2f, 50);
    return cup;
  }

  Ref<GroupTouchGuide> Group(int type) {
    const auto group = Add("/Group: {GroupTouchGuide: {soundKey: ''}}")->Get<GroupTouchGuide>();
    group->type = type;
    group->onStartGuide = Count();
    return group;
  }

  Action Count() {
    return stage.Then([this] { ++count; });
  }

  Owner stage;
  int count = 0;
};

TEST_F(TouchTest, APropIsLiftedWhileHeldAndJumpsHome) {
  const auto cup = ArmCup(TouchDragObject::EObjectType::NormalObject);
  driver->Down({640, 360});
  driver->Move({2000, 360});
  // The finger is at x = 13.6, but the prop stops at 5.8, 0.6 short of the screen's edge at 6.4.
  EXPECT_NEAR(cup->Position().x, 5.8f, 1e-4f);
  EXPECT_EQ(cup->sprite->Order(), 50);
  driver->Up();
  Frames(8);
  EXPECT_NEAR(cup->Position().y, 1, 1e-3f);
  EXPECT_FALSE(cup->IsEnabled());
  Frames(9);
  EXPECT_EQ(cup->Position(), Vec3());
  EXPECT_EQ(cup->Scale(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(cup->sprite->Order(), 3);
  EXPECT_TRUE(cup->IsEnabled());
  EXPECT_EQ(count, 1);
}

TEST_F(TouchTest, ABigItemPopsWithoutDrifting) {
  const auto item = ArmCup(TouchDragObject::EObjectType::StickerBarBigItem);
  // Each press after the first comes before the last pop is over. Were the swollen size taken as
  // the resting one, the item would end above 0.5.
  for (int i = 0; i < 3; ++i) {
    item->Press();
    Frames(4);
    EXPECT_GT(item->Scale().x, 0.55f);
  }
  Seconds(1);
  EXPECT_EQ(item->Scale(), Vec2(0.5f, 0.5f));
}

TEST_F(TouchTest, TheRelayKeepsOnlyItsLastHandlers) {
  const auto relay = Add(R"(
/Rider: {BoxCollider: {role: Trigger}, Collision: }
/Mud: {BoxCollider: {role: Trigger}})")
                         ->Get<Collision>();
  std::vector<std::string> hits;
  // The second Init replaces this handler, so a call of it fails the test.
  relay->Init(stage.Then([](const Ref<Collider>&) { ADD_FAILURE(); }));
  relay->Init(stage.Then([&](const Ref<Collider>& other) { hits.push_back(other->Name()); }));
  Frames(5);
  EXPECT_THAT(hits, ElementsAre("Mud"));
}

TEST_F(TouchTest, AGroupHintsAtAnActiveObjectAndLeavesItAsItWas) {
  for (const int type : {0, 1, 2, 4, 99}) {
    SCOPED_TRACE(type);
    count = 0;
    const auto group = Group(type);
    const auto shown = Add("/Shown: {scale: 2}");
    const auto gone = Add("/Gone: {}");
    for (const auto& object : {shown, gone, Add("/Hidden: {active: false}")}) group->AddObject(object);
    // Destroyed after it was added, it must be passed over like the hidden one, which leaves Shown
    // as the sole choice.
    gone->Destroy();
    const Affine rest = shown->WorldMatrix();
    group->Play(1.5f);
    Seconds(1.6f);
    EXPECT_NE(shown->WorldMatrix(), rest);
    EXPECT_EQ(shown->Scale().x > 2, type == GroupTouchGuide::kScaleEx);
    Seconds(3);
    EXPECT_EQ(shown->WorldMatrix(), rest);
    Seconds(1);
    EXPECT_EQ(count, 2);
    // The rounds share count, so this group must fall silent before the next begins.
    group->Pause();
  }
}

TEST_F(TouchTest, WithNothingActiveAWaveStillComesAndASoundWaits) {
  const auto hidden = Add("/Hidden: {active: false}");
  for (const int type : {GroupTouchGuide::kScale, GroupTouchGuide::kWaveScale, GroupTouchGuide::kSoundOnly}) {
    const auto group = Group(type);
    group->AddObject(hidden);
    group->Play(0);
  }
  Seconds(1);
  EXPECT_EQ(count, 1);
  hidden->SetActive(true);
  Frames(2);
  EXPECT_EQ(count, 2);
}

TEST_F(TouchTest, AHintHandComesAfterItsDelayAndCirclesOnFromWhereItWasHidden) {
  const auto hint = Add("/Hint: {prefab: hint/all_side}")->Get<ShowTouchGuide>();
  const auto circle = hint->Find("Hand/Circle");
  hint->Play(1.5f);
  Seconds(1.4f);
  EXPECT_FALSE(hint->obj->IsActive());
  Seconds(1);
  hint->Pause();
  EXPECT_FALSE(hint->obj->IsActive());
  Seconds(1);
  hint->Play(0);
  Frames(1);
  // The hand was shown for 0.9 s, at about 200 degrees a second, and goes on from -180; the second
  // while it was hidden doesn't count. Once its tween is killed it starts from 0 again.
  EXPECT_NEAR(circle->Rotation(), -185, 6);
  hint->Pause();
  Tween::KillAll();
  hint->Play(0);
  Seconds(0.9f);
  EXPECT_NEAR(circle->Rotation(), -180, 6);
}

TEST_F(TouchTest, CurvePointsLieAtTheirShareOfTheLength) {
  // The first bend is 4 long, so half is 1 along and 1 up. The closed triangle measures 3 + 4 + 5
  // = 12, and 9.5 is the middle of its last side. On a single curved piece the share is the Bezier
  // parameter itself: with one handle, 0.25 * 4 = 1 across and 0.5 * 2 = 1 up.
  const struct {
    std::string curve;
    float t;
    Vec2 expected;
  } cases[] = {
      {"points: [[0, 0], [1, 0], [1, 3]]", 0.5f, {1, 1}},
      {"points: [[0, 0], [1, 0], [1, 3]]", 0.999f, {1, 3}},
      {"points: [[0, 0], [3, 0], [3, 4]], close: true", 9.5f / 12, {1.5f, 2}},
      {"points: [{position: [0, 0], handle2: [0, 2]}, [4, 0]]", 0.5f, {1, 1}},
      {"points: [{position: [0, 0], handle2: [0, 2]}, {position: [4, 0], handle1: [0, 2]}]", 0.5f, {2, 1.5f}},
      {"points: [[-3, 0], [0, 4], [3, 0]], smooth: true", 0.25f, {-1.583f, 3}},
      {"points: [[1, 1], [1, 1], [1, 1]]", 0.5f, {1, 1}},
      {"points: []", 0.5f, {0, 0}},
  };
  for (const auto& test : cases) {
    const auto curve = Add("/Path: {at: [10, 0], BezierCurve: {" + test.curve + "}}")->Get<BezierCurve>();
    // The points are relative to their object, which stands at x = 10; with no points the object's
    // own place is given.
    EXPECT_NEAR(Distance(curve->GetPointAt(test.t).XY(), test.expected + Vec2(10, 0)), 0, 0.01f) << test.curve;
  }
}

}  // namespace
}  // namespace tests
