/*
 * Builds small scenes from text, runs them for a number of frames and checks where bodies end up
 * and which collisions were reported. Objects move in two ways, by forces and by code or tweens
 * that set their pose, and the solver has to respect both. The fixture writes what a collider
 * hears into one list, so the order between different kinds of events is checked too.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using testing::ElementsAre;

class PhysicsTest : public GameTest {
 protected:
  void Listen(Collider& collider) {
    // Copied into each of the four callbacks below, as this local is gone by the time they run.
    const auto note = [this](const char* what, const Ref<Collider>& other) { heard.push_back(what + other->Name()); };
    collider.onTriggerEnter.Add(listener.Then([note](const Ref<Collider>& other) { note("enter ", other); }));
    collider.onTriggerExit.Add(listener.Then([note](const Ref<Collider>& other) { note("exit ", other); }));
    collider.onContactBegin.Add(listener.Then([note](const Contact& contact) { note("touch ", contact.other); }));
    collider.onContactEnd.Add(listener.Then([note](const Contact& contact) { note("leave ", contact.other); }));
  }

  Owner listener;
  std::vector<std::string> heard;
};

TEST_F(PhysicsTest, BoundsFollowThePoseAtOnceAndIncludeEdgesAndZ) {
  const auto parent = Add("/Parent: {scale: [-2, 1], /Box: {BoxCollider: [[2, 1], [1, 0]]}}");
  const auto box = parent->Find<Collider>("Box");
  // No frame has run, so the bounds must come from the pose itself. The parent's scale of -2 turns
  // the offset 1 into -2 and the width 2 into 4, which gives x from -4 to 0.
  EXPECT_EQ(box->GetBounds().XY(), (Rect{{-4, -0.5f}, {0, 0.5f}}));
  const auto other = Add("/Other: {at: [1, 0], CircleCollider: 1}")->Get<Collider>();
  // The circle spans x from 0 to 2 and shares just the edge at 0, which counts as meeting. A step
  // of 1 in z is enough to part them.
  EXPECT_TRUE(box->GetBounds().Intersects(other->GetBounds()));
  other->MoveBy({0, 0, 1});
  EXPECT_FALSE(box->GetBounds().Intersects(other->GetBounds()));
  box->SetRotation(90);
  // The turn comes before the parent's scale: the offset (1, 0) becomes (0, 1), and the height of
  // 1 now lies along x, where it doubles to 2.
  EXPECT_NEAR(box->Center().y, 1, 1e-5f);
  EXPECT_NEAR(box->GetBounds().Size().x, 2, 1e-5f);
}

TEST_F(PhysicsTest, PointTestsUseTheTrueShape) {
  // The outside points lie within the bounding box but off the shape. For the circle, (0.8, 0.8)
  // is 1.13 from the centre, and for the polygon, (1.5, 1.5) is in the notch of the L. The
  // circle's inside point is exactly on its rim.
  const struct {
    std::string collider;
    Vec2 inside, outside;
  } cases[] = {
      {"CircleCollider: 1", {0, 1}, {0.8f, 0.8f}},
      {"rotation: 45, BoxCollider: [[2, 2]]", {1.3f, 0}, {0.9f, 0.9f}},
      {"CapsuleCollider: [[1, 3]]", {0.5f, 0.9f}, {0.45f, 1.45f}},
      {"PolygonCollider: {points: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}", {0.5f, 1}, {1.5f, 1.5f}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.collider);
    const auto collider = Add("/Shape: {" + test.collider + "}")->Get<Collider>();
    EXPECT_TRUE(collider->Contains(test.inside));
    EXPECT_FALSE(collider->Contains(test.outside));
    collider->SetEnabled(false);
    EXPECT_FALSE(collider->Contains(test.inside));
    collider->SetEnabled(true);
    // A shape without area contains nothing, not even its own centre.
    collider->SetScale(0);
    EXPECT_FALSE(collider->Contains({0, 0}));
  }
}

TEST_F(PhysicsTest, TriggersMeetWithoutBodiesAndPartWhenSwitchedOffOrDestroyed) {
  const auto net = Add(R"(
/Net: {at: [-4, 0], BoxCollider: {size: [1, 1], role: Trigger}}
/Passed: {at: [-2, 0], CircleCollider: {radius: 0.3, role: Trigger}}
/Area: {BoxCollider: [[1, 1]]}
/Fish: {at: [3, 0], CircleCollider: {radius: 0.3, role: Trigger}})");
  Listen(*net->Get<Collider>());
  // The net sweeps over Passed and Area and stops on Fish. Area is not given the Trigger role and
  // is not reported.
  Tween::MoveX(net, 3, 1);
  Seconds(1);
  // Taking the list also empties it for the second half.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter Passed", "exit Passed", "enter Fish"));
  // Off and on again between two frames still counts as an exit and a new enter.
  Find<Collider>("Fish")->SetEnabled(false);
  Find<Collider>("Fish")->SetEnabled(true);
  Frames(2);
  Find("Fish")->Destroy();
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("exit Fish", "enter Fish", "exit Fish"));
}

TEST_F(PhysicsTest, LeavingTheSceneTellsNobody) {
  // The listener stands between an older and a younger neighbour, so whichever order the scene is
  // torn down in, an exit would be heard if one were sent.
  Add("/First: {BoxCollider: {role: Trigger}}");
  Listen(*Add("/Second: {BoxCollider: {role: Trigger}}")->Get<Collider>());
  Add("/Third: {BoxCollider: {role: Trigger}}");
  Frames(2);
  Scenes::Load("Blank");
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("enter First", "enter Third"));
}

TEST_F(PhysicsTest, ABodyFallsOnlyWhileEnabledAndAListenerMayDestroyWhatItHit) {
  // The floor's top is at 0, so a ball of radius 0.5 comes to rest at 0.5. Shrunk lies in its way
  // at height 1, but a collider of scale 0 must not stop it.
  const auto body = Add(R"(
/Ball: {at: [0, 2], Body: {enabled: false}, CircleCollider: {radius: 0.5, role: Solid}}
/Floor: {at: [0, -0.5], BoxCollider: {size: [4, 1], role: Solid}}
/Shrunk: {scale: 0, at: [0, 1], BoxCollider: {size: [4, 1], role: Solid}})")
                        ->Get<Body>();
  const auto ball = body->Get<Collider>();
  Listen(*ball);
  Seconds(1);
  EXPECT_EQ(body->Position().y, 2);
  body->SetEnabled(true);
  Seconds(1);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.03f);
  // Added after the first landing, so it acts on the second. The floor is destroyed from within
  // the contact callback, and the ball must still be told that it left. The normal points from the
  // floor up to the ball.
  ball->onContactBegin.Add(listener.Then([](const Contact& contact) {
    EXPECT_GT(contact.normal.y, 0.9f);
    contact.other->Destroy();
  }));
  body->AddImpulse({0, 3});
  Seconds(2);
  EXPECT_THAT(heard, ElementsAre("touch Floor", "leave Floor", "touch Floor", "leave Floor"));
  EXPECT_LT(body->Position().y, -2);
}

TEST_F(PhysicsTest, DirtStaysInACupThatIsShakenAndTilted) {
  // The fifth point repeats the first, so the cup has a lid and nothing can leave over the rim.
  // Carried is a child of the cup and is moved along with it, while Loose is pushed by the walls
  // alone.
  const auto cup = Add(R"(
/Cup:
  EdgeCollider: {points: [[-1, 2], [-0.8, 0], [0.8, 0], [1, 2], [-1, 2]], role: Solid}
  /Carried: {at: [-0.3, 1], Body: {drag: 2, maxSpeed: 4}, BoxCollider: {size: [0.3, 0.3], role: Solid}}
/Loose: {at: [0.3, 1], Body: {drag: 2, maxSpeed: 4}, CircleCollider: {radius: 0.12, role: Solid}})");
  for (int frame = 0; frame < 300; ++frame) {
    // The cup covers up to 2.7 * 0.3 = 0.81 units in a frame, far faster than the bodies' own top
    // speed of 4 a second. A solver that looked at the end positions alone would let the walls
    // pass through them.
    const float x = 2.7f * std::sin(static_cast<float>(frame) * 0.3f);
    cup->SetX(x);
    cup->SetRotation(x / 2.7f * -15);
    Frames(1);
  }
  Seconds(3);
  for (const char* path : {"Cup/Carried", "Loose"}) {
    // The last frame leaves the cup tilted by almost 15 degrees, so the positions are compared in
    // the cup's own space: between its walls and within 0.5 of the bottom.
    const Vec3 inCup = cup->ToLocal(Find(path)->Position());
    EXPECT_NEAR(inCup.x, 0, 0.8f) << path;
    EXPECT_NEAR(inCup.y, 0.25f, 0.25f) << path;
  }
}

TEST_F(PhysicsTest, ARiderClimbsAMovingRampAndFollowsItsStage) {
  const auto stage = Add(R"(
/Stage:
  /Track: {PolygonCollider: {points: [[-2, 0], [3, 0], [6, 1], [6.1, 0], [30, 0], [30, -3], [-2, -3]], role: Solid}}
  /Rider: {at: [0, 0.6], Body: {freezeX: true, freezeRotation: true}, CircleCollider: {radius: 0.5, role: Solid, friction: 0}})");
  const auto rider = stage->Find("Rider");
  // The track slides at 6 units a second under a rider held at x = 0. Its ramp climbs 1 in 3, so
  // it lifts the rider at 2 units a second.
  Tween::MoveX(stage->Find("Track"), -18, 3).Linear();
  float highest = 0;
  for (int frame = 0; frame < 190; ++frame) {
    Frames(1);
    highest = std::max(highest, rider->Position().y);
    ASSERT_NEAR(rider->Position().x, 0, 0.05f);
  }
  // Resting on the top would put the centre at 1 + 0.5 = 1.5. More than that shows that the rider
  // keeps its upward speed and flies off the edge.
  EXPECT_GT(highest, 1.55f);
  // freezeX holds against the solver, but a tween may still move the rider.
  Tween::LocalMoveX(rider, 2, 0.5f).Linear();
  Seconds(0.6f);
  Tween::Move(stage, {-1.5f, 0.75f}, 0.5f).Linear();
  Tween::Scale(stage, 1.3f, 0.5f).Linear();
  Seconds(1);
  // The stage has moved and grown, yet in its space the rider stands where it was put, one radius
  // above the track.
  EXPECT_NEAR(rider->LocalPosition().x, 2, 0.05f);
  EXPECT_NEAR(rider->LocalPosition().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, AWalkerPlacedByCodeSlidesAlongAWall) {
  const auto walker = Add(R"(
/Walker: {Body: {gravityScale: 0, freezeRotation: true}, CapsuleCollider: {size: [0.8, 1.2], role: Solid, friction: 0}}
/Wall: {at: [1.5, 0], BoxCollider: {size: [0.2, 20], role: Solid}})");
  for (int frame = 0; frame < 240; ++frame) {
    // Each step starts from where the solver left the walker, so the blocked part of the way is
    // tried again while the free part goes on. The wall's face is at 1.4 and the capsule's radius
    // is 0.4, hence x = 1 at the end, with y reaching the target's 3.
    walker->SetPosition(MoveTowards(walker->Position(), {4, 3}, 3.5f / 60));
    // Turning round every 25 frames must not push the walker off the wall or through it.
    walker->SetTurn(frame % 50 < 25 ? 180 : 0);
    Frames(1);
  }
  EXPECT_NEAR(walker->Position().x, 1, 0.1f);
  EXPECT_NEAR(walker->Position().y, 3, 0.1f);
}

TEST_F(PhysicsTest, AWheelRollsTheRightWayUnderAMirroredParent) {
  Add(R"(
/Mirror: {scale: [-1, 1], /Wheel: {at: [0, 0.5], Body: , CircleCollider: {radius: 0.5, role: Solid}}}
/Floor: {EdgeCollider: {points: [[-20, 0], [20, 0]], role: Solid}})");
  const auto wheel = Find<Body>("Mirror/Wheel");
  wheel->AddImpulse({1, 0});
  Seconds(0.7f);
  // Rolling to the right tips the wheel's up axis towards positive x. The mirrored parent reverses
  // local angles, so a turn applied with the wrong sign would make this negative.
  EXPECT_GT(wheel->WorldMatrix().yAxis.x, 0.5f);
}

}  // namespace
}  // namespace tests
