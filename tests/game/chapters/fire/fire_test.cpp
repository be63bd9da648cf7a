// The chapter's rules that a play-through does not show.
#include <algorithm>
#include <cmath>

#include "game/common/ui_gauge.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::Common::UIGauge;

constexpr float kHalfScreenHeight = 3.6f;  // at 16:9, in world units
constexpr float kSillTolerance = 0.03f;    // world units: the landing wall's foot, just under the door's

class FireTest : public ChapterRulesTest {
 protected:
  FireTest() : ChapterRulesTest("fire", "tom") {}
};

TEST_F(FireTest, ThePinMovesFreelyAndLocksAtItsEndHoweverFastItIsPulled) {
  PlayUntilTouchable("Handle/Pin");
  const Ref<Object> pin = Find("Scene/Root/Stage_1/ExtinguisherPopup/Panel/Handle/Pin");
  const float rest = pin->LocalPosition().x;
  const Vec2 start = See("Handle/Pin").touch->Center();
  driver->Down(start);
  driver->Move(start + Vec2{60, 0});
  driver->Move(start + Vec2{20, 0});
  EXPECT_GT(pin->LocalPosition().x, rest);
  EXPECT_LT(pin->LocalPosition().x, 1.37f);
  driver->Move(start + Vec2{900, 0});
  driver->Up();
  EXPECT_FLOAT_EQ(pin->LocalPosition().x, 1.37f);
  EXPECT_EQ(TimesHeard("fire_2_pin_particle"), 1);
}

// The close-up stays open until the pin has flown out of it, and the spraying waits until it has closed.
TEST_F(FireTest, TheCloseUpClosesOnlyOnceThePinHasFlownOut) {
  PlayUntilHeard("fire_2_pin_out");
  ASSERT_TRUE(child->WaitUntil([&] { return !child->Sees("Handle/Pin"); }, 1));
  EXPECT_FALSE(child->Heard("popup_close"));
  child->Wait(0.25f);
  EXPECT_TRUE(child->Heard("popup_close"));
  EXPECT_FALSE(child->Heard("narr_fire_24"));
}

TEST_F(FireTest, AFlameShrinksOnlyWhileTheNozzleMovesOverIt) {
  PlayUntilTouchable("Nozzle");
  const ObjectReport flame = See("Others/Fire_Bin");
  ASSERT_TRUE(child->Grab("Nozzle"));
  child->Bring("Nozzle/Collider", Place(flame.position.XY() + Vec2{0, 0.5f}));
  const float reached = See("Others/Fire_Bin").scale.x;
  child->Wait(3);
  EXPECT_FLOAT_EQ(See("Others/Fire_Bin").scale.x, reached);
  EXPECT_GT(reached, 0.5f * flame.scale.x);
  child->Release();
  child->Wait(1);
  PlayUntil(
      [](Player& player) {
        return player.Rub("Nozzle", "Others/Fire_Bin", {1, 0.6f}, "Nozzle/Collider");
      },
      [&] { return child->Heard("fire_3_fire_off"); });
  EXPECT_TRUE(child->Sees("Others/Fire_Sofa"));
  EXPECT_GT(See("Others/Fire_Sofa").scale.x, 0.5f);
}

// The jet shows while it reaches a flame, and flies to the left from a nozzle that the finger cannot bring over the
// child, not even onto his face.
TEST_F(FireTest, TheJetNeverCrossesTheChildsFace) {
  PlayUntilTouchable("Nozzle");
  const auto drops = [&] {
    int count = 0;
    for (const char* part : {"Drops", "Spots"}) {
      count += Find<ParticleEmitter>(std::string("Scene/Root/Stage_1/Scale/Extinguisher/Nozzle/Spray/") + part)
                   ->ParticleCount();
    }
    return count;
  };
  const float face = Find<Skeleton>("Scene/Root/Stage_1/Scale/Char/tom")->Get<Collider>()->GetBounds().min.x;
  ASSERT_TRUE(child->Grab("Nozzle"));
  // Aimed at the curtain from as near the child as the nozzle goes.
  child->Bring("Nozzle", Place(See("Others/Fire_Curtain").position.XY() + Vec2{0.6f, 0.4f}));
  EXPECT_GT(drops(), 0);
  child->Bring("Nozzle/Collider", Place("Char/tom", {0, 2}));
  EXPECT_LT(See("Nozzle/Spray").position.x, face);
  child->Release();
}

// Fire and rescue services teach children to get out: the child waits by the door, further from every flame than from
// it, while Ruwa sprays; she is drawn in the room behind him, and the finger carries her neither over him nor out of
// the top of the screen.
TEST_F(FireTest, WhileRuwaSpraysTheChildWaitsByTheDoorAndSheIsDrawnBehindHim) {
  PlayUntilTouchable("Nozzle");
  const Vec2 at = See("Char/tom").position.XY();
  const float toDoor = Distance(at, See("Others/Door").position.XY());
  for (const ObjectReport& flame : child->All("Others/Fire_*")) {
    SCOPED_TRACE(flame.path);
    EXPECT_LT(toDoor, Distance(at, flame.position.XY()));
  }
  const Ref<Skeleton> ruwa = Find<Skeleton>("Scene/Root/Stage_1/Scale/Extinguisher");
  const Ref<Skeleton> boy = Find<Skeleton>("Scene/Root/Stage_1/Scale/Char/tom");
  ASSERT_TRUE(child->Grab("Nozzle"));
  child->Bring("Nozzle", Place("Char/tom", {0, 1.5f}));
  EXPECT_LT(Distance(ruwa->FindBone("nozzle").WorldPosition().XY(), See("Nozzle").position.XY()), 0.05f);
  EXPECT_LT(ruwa->Position().x + ruwa->LocalBounds().max.x * ruwa->WorldScale().x,
            boy->Get<Collider>()->GetBounds().min.x);
  child->Bring("Nozzle", Place(See("Others/Fire_Curtain").position.XY() + Vec2{0, 4}));
  EXPECT_LT(ruwa->Position().y + ruwa->LocalBounds().max.y * ruwa->WorldScale().y, kHalfScreenHeight);
  EXPECT_LT(ruwa->Order(), boy->Order());
  EXPECT_EQ(ruwa->GetInParents<SortingGroup>(), boy->GetInParents<SortingGroup>());
  child->Release();
}

// The hero is never in the fire: as she comes down with the extinguisher, and while she sprays the curtain from below
// it, her face and her belly are outside every flame as it is drawn, and she is drawn in front of every flame.
TEST_F(FireTest, RuwaWaitsAndSpraysWithHerFaceAndBodyOutOfTheFlames) {
  PlayUntilTouchable("Nozzle");
  const Ref<Skeleton> ruwa = Find<Skeleton>("Scene/Root/Stage_1/Scale/Extinguisher");
  const auto expectClear = [&](std::string_view when) {
    SCOPED_TRACE(when);
    for (const ObjectReport& report : child->All("Others/Fire_*")) {
      const Ref<Skeleton> flame = Find<Skeleton>(report.path);
      if (report.scale.x < 0.05f) continue;
      EXPECT_GT(ruwa->Order(), flame->Order()) << "behind " << report.path;
      const Rect drawn = flame->LocalBounds();
      const Vec2 at = flame->Position().XY();
      const Vec2 scale = flame->WorldScale();
      const Rect world{at + drawn.min * scale, at + drawn.max * scale};
      for (const char* part : {"skull", "belly"}) {
        const Vec2 point = ruwa->FindBone(part).WorldPosition().XY();
        EXPECT_FALSE(world.Contains(point)) << part << " in " << report.path;
      }
    }
  };
  expectClear("at rest");
  ASSERT_TRUE(child->Grab("Nozzle"));
  child->Bring("Nozzle/Collider", Place(See("Others/Fire_Curtain").position.XY() + Vec2{0, 0.25f}));
  expectClear("spraying the curtain");
  child->Release();
}

// No sleeve without a body holds the towel: Ruwa herself carries it, whole and on the screen, wherever the finger
// takes it, and does not leave with her hand when the finger takes it from her.
TEST_F(FireTest, RuwaHerselfCarriesTheTowelAndStaysInView) {
  PlayUntilTouchable("Stage_1/Towel");
  const Ref<Skeleton> ruwa = Find<Skeleton>("Scene/Root/Stage_1/Hand/Ruwa");
  ASSERT_TRUE(child->Grab("Stage_1/Towel"));
  for (const Vec2 way : {Vec2{-2, -0.8f}, Vec2{-2.5f, 1.5f}}) {  // under the child and up beside him
    child->Bring("Stage_1/Towel", Place("Char/tom", way));
    child->Wait(0.5f);
    ASSERT_TRUE(ruwa->IsActive());
    EXPECT_LT(Distance(ruwa->FindBone("tray").WorldPosition().XY(), See("Stage_1/Towel").position.XY()), 0.7f);
    const Rect figure = ruwa->LocalBounds();
    const Vec2 scale = ruwa->WorldScale();
    EXPECT_GT(ruwa->Position().y + figure.min.y * scale.y, -kHalfScreenHeight);
    EXPECT_LT(ruwa->Position().y + figure.max.y * scale.y, kHalfScreenHeight);
  }
  child->Release();
}

// The exit sign and the alarm over the door tell the child the way out: Ruwa brings the towel, holds it to his face
// and waits from his other side, never in front of them.
TEST_F(FireTest, RuwaGivesTheTowelFromTheRoomsSideClearOfTheSignsOverTheDoor) {
  PlayUntilTouchable("Stage_1/Towel");
  const Ref<Skeleton> ruwa = Find<Skeleton>("Scene/Root/Stage_1/Hand/Ruwa");
  const float door = See("Others/Door").position.x;
  float rightmost = door - 1;
  const auto look = [&] {
    if (!ruwa->IsActive()) return;
    const Rect figure = ruwa->LocalBounds();
    const float sx = ruwa->WorldScale().x;
    rightmost = std::max({rightmost, ruwa->Position().x + figure.min.x * sx, ruwa->Position().x + figure.max.x * sx});
  };
  look();
  ASSERT_TRUE(child->Grab("Stage_1/Towel"));
  child->Bring("Stage_1/Towel", Place("Char/tom", {0, 2}));
  look();
  child->Release();
  child->WaitUntil(
      [&] {
        look();
        return false;
      },
      1.5f);
  EXPECT_LT(rightmost, door);
}

// The answer and the lesson after it are what the way out teaches: said in turn, they are heard whole even when the
// child has left the room before the voice is free.
TEST_F(FireTest, TheLessonOfTheWayOutIsHeardEvenWhenTheChildIsOutFirst) {
  PlayUntilTouchable("Bubble/1");
  ASSERT_TRUE(child->Tap("Bubble/1"));
  PlayUntil(chapter, [&] { return TimesHeard("narr_safe_111") > 0 || Stage() == "Fire_Stage_3"; });
  EXPECT_EQ(TimesHeard("fire_7_tom_shy"), 1);
  EXPECT_EQ(TimesHeard("narr_safe_111"), 1);
  ExpectHeardWholeFirst({{"fire_7_tom_shy", "narr_safe_111"}});
}

// At the shut door the child is drawn in front of the landing's wall, so that the doorway's edge never cuts him while
// he opens it, and behind it once he goes out through the open door.
TEST_F(FireTest, TheChildOpensTheDoorInFrontOfTheWallAndLeavesBehindIt) {
  PlayUntilTouchable("Bubble/1");
  ASSERT_TRUE(child->Tap("Bubble/1"));
  const Ref<Skeleton> boy = Find<Skeleton>("Scene/Root/Stage_1/Scale/Char/tom");
  const int wall = Find<SpriteRenderer>("Scene/Root/Stage_1/Scale/Wall")->Order();
  bool behindBeforeOpen = false;
  ASSERT_TRUE(child->WaitUntil(
      [&] {
        const bool atDoor = boy->AnimationName() == "09_fire/open";
        behindBeforeOpen = behindBeforeOpen || (atDoor && boy->Order() < wall);
        return child->Heard("fire_7_door_open");
      },
      10));
  EXPECT_FALSE(behindBeforeOpen) << "cut by the doorway while he opens the door";
  ASSERT_TRUE(child->WaitUntil([&] { return boy->AnimationName() == "09_fire/walk"; }, 10));
  EXPECT_LT(boy->Order(), wall) << "in front of the wall as he goes out";
}

// On his way to the shut door and while he opens it, the child crouches on the floor beside it: he stands no lower than
// its sill and never in front of its panel, and no foot of his dips below where he stands. Drawn there already, he
// takes no step: no footstep is heard until the door opens.
TEST_F(FireTest, TheChildOpensTheShutDoorFromTheFloorBesideIt) {
  PlayUntilTouchable("Bubble/1");
  ASSERT_TRUE(child->Tap("Bubble/1"));
  const Ref<Skeleton> boy = Find<Skeleton>("Scene/Root/Stage_1/Scale/Char/tom");
  const Vec3 door = Find("Scene/Root/Stage_1/Scale/Others/Door")->Position();
  float lowest = door.y + 1;
  float rightmost = door.x - 1;
  float sunk = 0;  // the foot furthest below where he stands
  bool seen = false;
  long steps = 0;  // footsteps heard when he sets off to the door
  ASSERT_TRUE(child->WaitUntil(
      [&] {
        if (boy->AnimationName() == "09_fire/to_door" || boy->AnimationName() == "09_fire/open") {
          if (!std::exchange(seen, true)) steps = TimesHeard("fire_7_footstep");
          const Vec3 stands = boy->FindBone("shadow").WorldPosition();
          lowest = std::min(lowest, stands.y);
          rightmost = std::max(rightmost, stands.x);
          for (const char* foot : {"foot_l", "foot_r"}) {
            sunk = std::max(sunk, stands.y - boy->FindBone(foot).WorldPosition().y);
          }
        }
        return child->Heard("fire_7_door_open");
      },
      10));
  ASSERT_TRUE(seen);
  EXPECT_GE(lowest, door.y - kSillTolerance) << "below the door's sill";
  EXPECT_LT(rightmost, door.x) << "in front of the shut door";
  EXPECT_LE(sunk, kSillTolerance) << "a foot below the floor";
  EXPECT_EQ(TimesHeard("fire_7_footstep"), steps) << "walking on the spot beside the door";
}

// After a long pause, the lift first: it pops and the stairs are left alone. The child's fear is quiet since the towel.
TEST_F(FireTest, AWrongWayOutLeavesTheStairsAndTheLessonIsSaidOnce) {
  PlayUntilTouchable("Bubble/0");
  const long afraid = TimesHeard("fire_2_tom_afraid");
  child->Wait(11);
  ASSERT_TRUE(child->Tap("Bubble/0"));
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Bubble/1"); }, 5));
  EXPECT_FALSE(child->Sees("Bubble/0"));
  ASSERT_TRUE(child->Tap("Bubble/1"));
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("fire_7_door_open"); }, 10));
  child->Wait(2);
  EXPECT_EQ(TimesHeard("fire_7_alarm_poof"), 1);
  EXPECT_EQ(TimesHeard("narr_safe_111"), 1);
  EXPECT_EQ(TimesHeard("fire_2_tom_afraid"), afraid);
}

TEST_F(FireTest, AHitStopsTheRunAndTheStageComesBackToRest) {
  PlayUntilHeard("ready_go_go");
  // The tutorial's line is heard whole before the banner's "Ready?".
  const auto first = [&](std::string_view key) {
    return *std::find_if(records.begin(), records.end(), [&](const TraceRecord& r) { return r["key"] == key; });
  };
  const TraceRecord& line = first("narr_safe_18");
  EXPECT_GE(first("ready_go_go").frame, line.frame + std::stof(line["length"]) * platform::Time::kFrameRate);
  const Ref<UIGauge> gauge = Find<UIGauge>("Scene/Root/Stage_2/Gauge/HorizontalGauge");
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("fire_8_crash"); }, 20));
  child->Wait(0.1f);
  const float shown = gauge->Shown();
  child->Wait(0.8f);
  EXPECT_FLOAT_EQ(gauge->Shown(), shown);
  ASSERT_TRUE(child->WaitUntil([&] { return gauge->Shown() > shown; }, 5));
  child->Wait(1.1f);
  EXPECT_EQ(Find("Scene/Root/Stage_2")->Position(), Vec3{});
  EXPECT_EQ(TimesHeard("narr_safe_18"), 1);
}

// What lies in the corridor passes the monster whole, as a thing on the floor does: behind it in its lane or the one
// behind it, in front of it in the front lane.
TEST_F(FireTest, WhatLiesInTheCorridorPassesTheMonsterWhole) {
  PlayUntilHeard("ready_go_go");
  const Ref<Skeleton> monster = Find<Skeleton>("Scene/Root/Stage_2/Monster");
  const Ref<Object> track = Find("Scene/Root/Stage_2/Obstacle");
  int framesBehind = 0;
  int framesInFront = 0;
  std::vector<std::string> faults;
  child->WaitUntil(
      [&] {
        const Vec3 at = monster->Position();
        for (const Ref<Object>& obstacle : track->Children()) {
          const Vec3 foot = obstacle->Position();
          if (std::abs(foot.x - at.x) > 1) continue;
          const Ref<Skeleton> thing = obstacle->Get<Skeleton>();
          const bool further = foot.y > at.y - 0.2f;
          ++(further ? framesBehind : framesInFront);
          if (thing->Alpha() < 1) faults.push_back(Format("frame {0}: a ghost beside it", platform::Time::Frame()));
          if (further != (thing->Order() < monster->Order()))
            faults.push_back(Format("frame {0}: drawn on the wrong side of it", platform::Time::Frame()));
        }
        return framesBehind > 60 && framesInFront > 20;
      },
      25);
  EXPECT_GT(framesBehind, 60);
  EXPECT_GT(framesInFront, 20);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// Wherever the child's feet are on the floor that something lies on, he is either bumping into it (it is still coming
// at him, or he has stumbled over it) or hopping over it, drawn in front of it with his feet above it; off it, it is
// drawn behind him when further back and in front of him when nearer. He is in the air only over something. Once the
// run is won, all of it fades as it lies, in a second.
TEST_F(FireTest, TheChildIsNeverSeenOnOrThroughWhatLiesInTheCorridor) {
  PlayUntilHeard("ready_go_go");
  const Ref<Skeleton> runner = Find<Skeleton>("Scene/Root/Stage_2/Char/tom");
  const platform::Bone hips = runner->FindBone("hips");
  const Ref<BoxCollider> hitBox = Find<BoxCollider>("Scene/Root/Stage_2/Char/tom/Collider");
  const Ref<Object> track = Find("Scene/Root/Stage_2/Obstacle");
  constexpr float kAcross = 1.15f;  // the two drawings meet
  constexpr float kOnIt = .3f;      // his foot on the floor it lies on
  constexpr float kNear = 2;        // what he may be hopping over
  constexpr float kOverIt = .95f;   // his hips above his feet, over what is no higher than .7
  long wonAt = 0;
  float firstLook = -1;  // the alpha of all of it at the win
  std::vector<std::string> faults;
  child->afterEachFrame = [&] {
    const Vec3 at = runner->Position();
    const long frame = platform::Time::Frame();
    if (!hitBox->IsEnabled() && wonAt == 0) wonAt = frame;
    const bool stumbling = runner->AnimationName() == "09_fire/hit";
    const bool inTheAir = runner->AnimationName() == "09_fire/leap";
    const float hipsUp = hips.WorldPosition().y - at.y;
    bool nearSomething = false;
    for (const Ref<Object>& obstacle : track->Children()) {
      const Ref<Skeleton> thing = obstacle->Get<Skeleton>();
      const Vec3 foot = obstacle->Position();
      const float across = std::abs(foot.x - at.x);
      nearSomething = nearSomething || (across < kNear && std::abs(foot.y - at.y) < kNear);
      if (across > kAcross || thing->Alpha() == 0) continue;
      const bool inFront = thing->Order() > runner->Order();
      if (std::abs(foot.y - at.y) < kOnIt) {
        const bool bumping = stumbling || (hitBox->IsEnabled() && foot.x > at.x);
        if (!bumping && (hipsUp < kOverIt || !inFront))
          faults.push_back(Format("frame {0}: on it or through it", frame));
      } else if (inFront != (foot.y < at.y) && !inTheAir) {
        faults.push_back(Format("frame {0}: drawn on the wrong side of him", frame));
      }
    }
    // All of it together, from the moment the run is won; the first look may come a little after that.
    for (const Ref<Object>& obstacle : track->Children()) {
      if (wonAt == 0) break;
      const float alpha = obstacle->Get<Skeleton>()->Alpha();
      const float sinceWon = static_cast<float>(frame - wonAt) / platform::Time::kFrameRate;
      if (firstLook < 0) firstLook = alpha + sinceWon;
      const float expected = std::clamp(firstLook - sinceWon, 0.f, 1.f);
      if (std::abs(alpha - expected) > 0.05f) faults.push_back(Format("frame {0}: fades on its own", frame));
    }
    if (inTheAir && !nearSomething) faults.push_back(Format("frame {0}: leaps over nothing", frame));
  };
  PlayUntilHeard("fire_8_close");
  child->afterEachFrame = nullptr;
  EXPECT_GT(wonAt, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The smoke left where the monster ran at the goal stops rising once it walks on to the door: no puff comes from
// empty air.
TEST_F(FireTest, NoSmokeRisesWhereTheMonsterRanOnceItWalksOn) {
  PlayUntilHeard("fire_8_fire_on");
  const Ref<ParticleEmitter> smoke = Find<ParticleEmitter>("Scene/Root/Stage_2/Smoke");
  ASSERT_TRUE(smoke);
  child->Wait(smoke->life.y + 0.1f);
  EXPECT_EQ(smoke->ParticleCount(), 0);
}

// Each tap gives Ruwa 0.7 s, and the gap after it drains as fast: only taps closer than 1.4 s win.
TEST_F(FireTest, TheDuelIsWonOnlyByTappingOftenerThanTwiceTheAttack) {
  PlayUntilTouchable("Monster");
  for (const auto& [gap, wins] : {std::pair{1.7f, false}, std::pair{1.0f, true}}) {
    SCOPED_TRACE(gap);
    for (int tap = 0; tap < 36 && !child->Heard("fire_9_ruwa_attack_wave"); ++tap) {
      child->Tap("Monster");
      child->Wait(gap);
    }
    EXPECT_EQ(child->Heard("fire_9_ruwa_attack_wave"), wins);
  }
}

// On a later visit the run starts as the monster arrives, while the lines before it are still being said.
TEST_F(FireTest, ALaterVisitRunsWithoutTheTutorial) {
  PlayToLobby(chapter);
  Begin(chapter.scene, "bell");
  PlayUntil(chapter, [&] { return Stage() == "Fire_Stage_2" && See("Stage_2/Monster").position.x > -4.71f; });
  ASSERT_TRUE(child->WaitUntil([&] { return child->Sees("ReadyGo/Back"); }, 0.4f));
  PlayUntilHeard("ready_go_in");
  EXPECT_FALSE(child->Heard("narr_safe_18"));
  EXPECT_GT(See("TutoObstacle").position.x, 10);
}

}  // namespace
}  // namespace tests
