/*
 * Plays animations on a small puppet and checks bone positions, events and completion callbacks.
 * SetUp loads the puppet with idle playing and a listener that collects event names; Note adds
 * completions to the same list, so one comparison covers the order of both. Poses can be read
 * straight after SetTime, without a frame in between, while callbacks need time to pass. Later
 * tests change the rig, skin or owner during play.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/rig.h"
#include "platform/tween/tween.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares x and y only, within a distance of 0.01, so a test that cares about depth must check z
// itself.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Distance(Vec2{arg.x, arg.y}, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

// The fixture is itself an Owner, so callbacks made with Then last as long as the test and can be
// handed to the skeleton without a separate owner.
class SkeletonTest : public GameTest, public Owner {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    puppet = Add("/Puppet: {Skeleton: [test/puppet, idle]}")->Get<Skeleton>();
    puppet->onEvent.Add(Then([this](const AnimationEvent& event) { heard.push_back(event.name); }));
  }

  Action Note(std::string what) {
    return Then([this, what] { heard.push_back(what); });
  }
  Vec3 Where(std::string_view bone) { return puppet->FindBone(bone).WorldPosition(); }

  Ref<Skeleton> puppet;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ComposesAnimationsFromTheLibrary) {
  const struct {
    const char* animation;
    float length, time;
    const char* bone;
    Vec2 place;
  } cases[] = {
      {"idle", 1, 0, "hand_r", {0.5f, 0}},
      {"slide", 1, 0.25f, "body", {0.25f, 1}},
      {"slide", 1, 5, "body", {1, 1}},
      {"layered", 1, 0.25f, "body", {1, 2}},
      {"weaker", 1, 0, "body", {0, 1.5f}},
      {"filled", 2.2f, 1.375f, "body", {1, 1}},
      {"late", 3, 0.9f, "body", {0, 1}},
      {"late", 3, 1.5f, "body", {0.5f, 1}},
      {"late", 3, 2.5f, "body", {0, 1}},
      {"held", 3, 2.5f, "body", {1, 1}},
      {"backwards", 1, 0.25f, "body", {0.75f, 1}},
      {"backwards", 1, 1, "body", {0, 1}},
      {"mirrored", 1, 0, "hand_r", {1.5f, 1}},
      {"in_turn", 3, 1, "body", {1, 1}},
      {"in_turn", 3, 1.5f, "body", {0, 2}},
      {"poses", 2, 0.5f, "body", {0, 1.5f}},
      {"poses", 2, 1.5f, "body", {0.5f, 1.5f}},
      {"reach", 1, 0, "hand_l", {-0.9f, 1.5f}},
      {"reach", 1, 0, "hand_r", {0.9f, 1.5f}},
      {"let_go", 1, 0, "hand_l", {-1.5f, 2}},
      {"far", 1, 0, "hand_l", {-2.5f, 1}},
  };
  // One puppet goes through all cases, so a pose left over from the case before would show up
  // here. The late rows, for example, move only between seconds 1 and 2: x is 0 at 0.9, 0.5 at 1.5
  // and back to 0 at 2.5, while held stays at 1.
  for (const auto& [animation, length, time, bone, place] : cases) {
    EXPECT_FLOAT_EQ(puppet->Play(animation).SetTime(time).Duration(), length) << animation;
    EXPECT_THAT(Where(bone), IsAt(place.x, place.y)) << animation << " at " << time;
  }
}

TEST_F(SkeletonTest, AnHeirChangesWhatItInheritsAndReachesForABoneThatCodeMoves) {
  puppet->SetRig("test/heir");
  EXPECT_EQ(puppet->SkinName(), "star");
  EXPECT_THAT(Where("spot_1"), IsAt(0.21, 1.3));
  EXPECT_TRUE(puppet->HasAttachment("eyes", "cloud") && puppet->HasAttachment("eyes", "shut"));

  puppet->Play("layered");
  EXPECT_THAT(Where("body"), IsAt(0.3, 2));
  puppet->FindBone("target").SetLocalPosition({1.2f, 2.5f});
  // The hand lands on the moved target in the very next read, with no frame in between.
  EXPECT_THAT(Where("hand_r"), IsAt(1.2, 2.5));
}

// A rig that no skeleton uses stays for the rest of its scene, and goes once another scene has come.
TEST_F(SkeletonTest, ARigIsKeptWhileUsedOrUntilTheSceneChanges) {
  // Weak pointers watch the rigs without keeping them alive; a shared one would make the test pass
  // or fail by its own doing.
  const std::weak_ptr<const Rig> unused = Rig::Find("test/heir");
  const std::weak_ptr<const Rig> used = Rig::Find("test/puppet");
  // The puppet has to survive the change of scene, since it is what keeps its rig in use.
  puppet->KeepAcrossScenes();
  Frames(2);
  EXPECT_FALSE(unused.expired());

  Open("Blank");
  Frames(2);
  EXPECT_TRUE(unused.expired());
  ASSERT_FALSE(used.expired());
  // The same object must come back, not a second load of the same rig.
  EXPECT_EQ(Rig::Find("test/puppet"), used.lock());
  puppet->SetRig("test/heir");
  EXPECT_EQ(puppet->SkinName(), "star");
}

TEST_F(SkeletonTest, AOneShotCompletesOnceAfterItsEventsAndALoopEveryTime) {
  puppet->Play("slide").OnComplete(Note("done"));
  Seconds(0.9f);
  EXPECT_THAT(heard, ElementsAre("middle"));
  Seconds(2);
  EXPECT_THAT(heard, ElementsAre("middle", "end", "done"));
  EXPECT_EQ(puppet->AnimationName(), "slide");

  heard.clear();
  puppet->Loop("step").OnComplete(Note("lap"));
  Seconds(1.1f);
  // At 1.1 seconds two laps are over and a third has begun. Each lap's completion comes after that
  // lap's events.
  EXPECT_THAT(heard, ElementsAre("lift", "down", "lap", "lift", "down", "lap", "lift"));

  heard.clear();
  puppet->Play("filled");
  Seconds(3);
  // Two events for each of four steps make 8. The replaced loop's lap note would raise the count
  // if it still fired.
  EXPECT_EQ(heard.size(), 8U) << "four whole steps fit";
}

TEST_F(SkeletonTest, QueuesFollowAtTheEndOrAfterTheirDelay) {
  puppet->Play("wink").OnComplete(Note("wink"));
  puppet->Queue("high", true).OnComplete(Note("high"));
  // The third argument is a delay here, but a track in Play. high loops and has no end to wait
  // for, so the delay brings in point, before high completes a lap and leaves its note.
  puppet->Queue("point", false, 0.3f);
  Seconds(1.2f);
  EXPECT_EQ(puppet->AnimationName(), "high");
  Seconds(2);
  EXPECT_THAT(heard, ElementsAre("wink"));
  EXPECT_THAT(Seen("animation", "name"), ElementsAre("idle", "wink", "high", "point"));
}

TEST_F(SkeletonTest, WhatIsReplacedClearedOrOrphanedFiresNothing) {
  const Playback replaced = puppet->Play("wink").OnComplete(Note("replaced"));
  puppet->Queue("high").OnComplete(Note("queued"));
  // Plays on track 1, beside the first wink. Clearing that track at 0.95 seconds comes before the
  // wink would complete.
  puppet->Play("wink", false, 1).OnComplete(Note("cleared"));
  Seconds(0.95f);
  puppet->ClearTrack(1);
  {
    const Owner gone;
    // The owner dies with this block, so idle may complete later but has nobody to tell. Playing
    // idle also replaces the first wink and drops what was queued behind it.
    puppet->Play("idle").OnComplete(gone.Then([] { FAIL(); }));
  }
  Seconds(3);
  EXPECT_FALSE(replaced);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrDestroyTheSkeleton) {
  puppet->onEvent.Add(Then([this](const AnimationEvent& event) {
    if (event.name == "end") puppet->Play("wink", false, 3).OnComplete(Then([this] { puppet->Destroy(); }));
    // Replaces the animation whose event is being delivered, so slide never reaches its completion
    // and "done" stays unheard. The event is read again after Play has run, so it must stay valid
    // through that change.
    if (event.name == "end") puppet->Play("idle");
  }));
  const Bone bone = puppet->FindBone("body");
  puppet->Play("slide").OnComplete(Note("done"));
  Seconds(3);
  EXPECT_THAT(heard, ElementsAre("middle", "end"));
  EXPECT_FALSE(puppet);
  // A bone handle may outlive its skeleton; it then reads as the origin.
  EXPECT_THAT(bone.WorldPosition(), IsAt(0, 0));
}

TEST_F(SkeletonTest, MixesAwayTheLastPoseButKeepsWhatCodeSet) {
  const Slot badge = puppet->FindSlot("badge");
  badge.SetAttachment("badge");
  badge.SetAlpha(0.25f);
  puppet->FindBone("body").SetScale(2);
  puppet->Play("wink", false, 1);
  puppet->Play("high");
  Seconds(0.5f);
  EXPECT_EQ(puppet->FindSlot("eyes").Attachment(), "shut");
  // The two tracks add up: the eyes come from wink on track 1, the height from high on the main
  // track.
  EXPECT_THAT(Where("body"), IsAt(0, 2));

  puppet->Play("idle");
  Frames(4);
  // Four frames in, the body is still between the old height of 2 and idle's 1, which shows a mix
  // and not a jump.
  EXPECT_NEAR(Where("body").y, 1.5f, 0.3f);
  Seconds(0.2f);
  EXPECT_THAT(Where("arm_r"), IsAt(1, 1));
  EXPECT_EQ(badge.Attachment(), "bubble");
  EXPECT_EQ(badge.Alpha(), 0.25f);

  puppet->SetSkin("dot");
  EXPECT_EQ(badge.Attachment(), "");
  puppet->SetSkin("star");
  // The attachment returns with the skin, without another SetAttachment.
  EXPECT_NE(badge.Attachment(), "") << "this skin wears one";
}

TEST_F(SkeletonTest, TimeIsSetByHandWhileFrozenOrInactive) {
  Frames(1);
  puppet->SetTimeScale(0);
  // Setting the time to the end by hand moves the pose but fires neither the events on the way nor
  // the completion.
  puppet->Play("slide").OnComplete(Note("done")).SetTime(1);
  Seconds(2);
  EXPECT_THAT(Where("body"), IsAt(1, 1));

  const Ref<Skeleton> asleep = Add("/Asleep: {active: false, at: [5, 0], Skeleton: [test/puppet]}")->Get<Skeleton>();
  asleep->Play("high").OnComplete(Note("asleep"));
  Seconds(2);
  // An inactive skeleton still takes the pose: its own x of 5 plus the body's height of 2. Its
  // completion is not heard.
  EXPECT_THAT(asleep->FindBone("body").WorldPosition(), IsAt(5, 2));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, BlinksNowAndThen) {
  int shut = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    shut += puppet->FindSlot("eyes").Attachment() == "shut";
  }
  // Out of 600 frames, or ten seconds, the eyes must be shut in 11 to 59. The range leaves room
  // for blinks at irregular times.
  EXPECT_GT(shut, 10);
  EXPECT_LT(shut, 60);
}

TEST_F(SkeletonTest, ReportsMissingNamesAndPlaysOn) {
  puppet->Play("dance").OnComplete(Note("never"));
  puppet->SetSkin("gold");
  // A missing bone or slot still gives a handle that can be called, so the chain goes on after the
  // error is logged.
  puppet->FindBone("tail").SetScale(2);
  puppet->FindSlot("target").SetAlpha(0);
  puppet->FindSlot("eyes").SetAttachment("wide");
  EXPECT_EQ(puppet->AnimationName(), "idle");
  EXPECT_THAT(TakeErrors(), ElementsAre("missing animation: dance", "missing skin: gold", "missing bone: tail",
                                        "missing slot: target", "missing attachment: wide"));
}

TEST_F(SkeletonTest, AFollowerWinsOverATweenAndMirrorsUntilItIsSwitchedOff) {
  const Ref<Object> cup = Add("/Cup: {at: [0, 0, 3], scale: .5}");
  cup->Add<BoneFollower>()->Follow(puppet, "hand_l");
  puppet->Play("point");
  puppet->SetScaleX(-1);
  Tween::Move(cup, {9, 9, 3}, 1);
  Seconds(0.5f);
  // The tween is halfway to (9, 9) by now, yet the cup sits at the mirrored hand. Position,
  // rotation and the sign of the scale come from the bone; the cup keeps its own size and depth.
  EXPECT_THAT(cup->Position(), IsAt(1.5, 1));
  EXPECT_NEAR(cup->Rotation(), 90, 0.01f);
  EXPECT_THAT(cup->Scale(), IsAt(-0.5, 0.5));
  EXPECT_EQ(cup->Position().z, 3);

  cup->Get<BoneFollower>()->SetEnabled(false);
  Seconds(1);
  // The tween has been running underneath all along, so once the follower is off the cup ends at
  // the tween's target.
  EXPECT_THAT(cup->Position(), IsAt(9, 9));
}

}  // namespace
}  // namespace tests
