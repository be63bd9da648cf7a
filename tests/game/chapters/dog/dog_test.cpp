#include <algorithm>

#include "game/chapters/dog/dog_stage_2_bubble.h"
#include "platform/scene/scenes.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::_04_Scrape::Scrape_Stage_1_Dust;
using Game::Wardling::Scripts::_05_Dog::Dog_Stage_2_Bubble;

class DogTest : public ChapterRulesTest {
 protected:
  DogTest() : ChapterRulesTest("dog", "bell") {}

  // Presses the bowl, which puts a treat under the finger, and lets go of it there.
  void CarryTreat(const Place& where) {
    child->Press("Bowl");
    child->MoveTo(where);
    child->Release();
  }
  // Where a point lies in the child's own space.
  Vec2 OnChild(Vec2 at, std::string_view figure) {
    const ObjectReport figureSeen = See(figure);
    return (at - figureSeen.position.XY()) / figureSeen.scale.x;
  }
  // The middle of the germs on the bite, once the soap can be taken.
  Vec2 WashedBite(std::string_view name) {
    PlayUntilTouchable("Soap");
    const std::vector<ObjectReport> germs = child->All("Bacterias/*");
    EXPECT_FALSE(germs.empty());
    Vec2 washed;
    for (const ObjectReport& germ : germs) washed += germ.position.XY() / static_cast<float>(germs.size());
    return OnChild(washed, "Stage_2/Char/" + std::string(name));
  }
  // Where the gauze is pressed, once it can be.
  Vec2 DressedBite(std::string_view name) {
    PlayUntilTouchable("GauzeInput");
    return OnChild(See("GauzeInput").position.XY(), "Stage_3/Char/" + std::string(name));
  }
  // The treats under the finger or falling, not those in the bowl or on an outline.
  long LooseTreats() {
    return std::ranges::count_if(child->All("Food_0"), [](const ObjectReport& treat) {
      return treat.path.find("FoodDotLine") == std::string::npos && treat.path.find("Bowl") == std::string::npos;
    });
  }
};

TEST_F(DogTest, TreatsLieInAnyOrderButTheDogEatsFromTheNearestFirst) {
  constexpr Vec2 kSky{3, 1};  // away from every outline
  PlayUntilTouchable("Bowl");
  CarryTreat(kSky);
  EXPECT_TRUE(child->Heard("dog_2_feed_drop"));
  child->Wait(1.5f);
  EXPECT_EQ(LooseTreats(), 0);

  for (const char* outline : {"FoodDotLine/2", "FoodDotLine/1", "FoodDotLine/0"}) CarryTreat(outline);
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("dog_2_eat"); }));
  EXPECT_FALSE(child->Sees("FoodDotLine/0/Food_0"));
  EXPECT_TRUE(child->Sees("FoodDotLine/1/Food_0"));
  EXPECT_TRUE(child->Sees("FoodDotLine/2/Food_0"));
}

TEST_F(DogTest, TheMuzzleTakesOnlyWithItsStrapOverTheSnout) {
  PlayUntilTouchable("Muzzle");
  const Place beside{"Panel/Head", {2.5f, -0.1f}};  // the muzzle still covers the snout, its strap does not
  ASSERT_TRUE(child->DragOnto("Muzzle", beside, 0, "Muzzle/Collider"));
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Muzzle"); }, 2));
  EXPECT_FALSE(child->Heard("dog_4_muzzle_stick"));
  ASSERT_TRUE(child->DragOnto("Muzzle", {"Panel/Head", {1.75f, -0.1f}}, 0, "Muzzle/Collider"));
  EXPECT_TRUE(child->Heard("dog_4_muzzle_stick"));
}

// The bleeding stops after four seconds of pressing in all, however they are split.
TEST_F(DogTest, PressingTheGauzeAddsUpOverSeveralPresses) {
  PlayUntilTouchable("GauzeInput");
  const float empty = See("Gauge/Fill").position.y;
  ASSERT_TRUE(child->Hold("GauzeInput", 2));
  child->Wait(1);
  EXPECT_FALSE(child->Heard("dog_9_gauze_particle"));
  EXPECT_NEAR(See("Gauge/Icon").position.y - empty, 1.31f, 0.1f);
  ASSERT_TRUE(child->Hold("GauzeInput", 1.5f));
  EXPECT_FALSE(child->Heard("dog_9_gauze_particle"));
  ASSERT_TRUE(child->Hold("GauzeInput", 0.6f));
  EXPECT_TRUE(child->Heard("dog_9_gauze_particle"));
  EXPECT_FALSE(child->CanTouch("GauzeInput"));
}

// The gauze goes on the bite where it was washed: on the same forearm, held out the same way, in the child's own space.
TEST_F(DogTest, TheBiteIsDressedWhereItWasWashed) {
  const Vec2 washed = WashedBite("bell");
  const Vec2 dressed = DressedBite("bell");
  EXPECT_NEAR(dressed.x, washed.x, 0.15f);
  EXPECT_NEAR(dressed.y, washed.y, 0.15f);
}

// The dog snaps at the hand held out to it, for either child: jackjack's bite is washed and dressed on the same
// forearm, held out the same way, as bell's.
TEST_F(DogTest, BothChildrenAreBittenOnTheSameForearm) {
  const Vec2 bellWashed = WashedBite("bell");
  const Vec2 bellDressed = DressedBite("bell");
  PlayToLobby(chapter);
  Begin(chapter.scene, "jackjack");
  const Vec2 washed = WashedBite("jackjack");
  EXPECT_NEAR(washed.x, bellWashed.x, 0.15f);
  EXPECT_NEAR(washed.y, bellWashed.y, 0.15f);
  const Vec2 dressed = DressedBite("jackjack");
  EXPECT_NEAR(dressed.x, bellDressed.x, 0.15f);
  EXPECT_NEAR(dressed.y, bellDressed.y, 0.15f);
}

TEST_F(DogTest, AWrongAnswerGoesAndTheQuestionWaitsForTheRightOne) {
  PlayUntil(chapter, [&] { return child->CanTouch("Bubble/0") && child->CanTouch("Bubble/1"); });
  const bool isFirstRight = See("Bubble/0/Bubble").sprite.value_or("").ends_with("_0");
  const std::string right = isFirstRight ? "Bubble/0" : "Bubble/1";
  const std::string wrong = isFirstRight ? "Bubble/1" : "Bubble/0";
  const Vec3 dogAtStart = See("Stage_5/Dog").position;
  ASSERT_TRUE(child->Tap(wrong));
  child->Wait(2);
  EXPECT_FALSE(child->Sees(wrong));
  EXPECT_TRUE(child->CanTouch(right));
  EXPECT_EQ(See("Stage_5/Dog").position, dogAtStart);
  ASSERT_TRUE(child->Tap(right));
  child->Wait(3);
  EXPECT_NEAR(See("Stage_5/Dog").position.x, See("DogPos/0").position.x, 0.05f);
}

// Each bubble takes a press as soon as it has popped up, a second and a half into the park, whoever is speaking.
TEST_F(DogTest, TheBubblesTakeAPressOnceTheyAreUp) {
  PlayToStage(chapter, "Dog_Stage_5");
  const long start = Time::Frame();
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Bubble/0") && child->CanTouch("Bubble/1"); }, 3));
  EXPECT_LE(static_cast<float>(Time::Frame() - start) / Time::kFrameRate, 1.6f);
  EXPECT_TRUE(child->Heard("narr_safe_77"));
}

// The child wonders aloud at each question; answered before that is heard, it is left out, but the answer and its
// lesson never are.
TEST_F(DogTest, AQuestionAnsweredAtOnceLeavesOutTheChildsWondering) {
  const auto answer = [&] {
    const bool isFirstRight = See("Bubble/0/Bubble").sprite.value_or("").ends_with("_0");
    return child->Tap(isFirstRight ? "Bubble/0" : "Bubble/1");
  };
  const auto bubblesUp = [&] { return child->CanTouch("Bubble/0") && child->CanTouch("Bubble/1"); };
  PlayToStage(chapter, "Dog_Stage_5");
  ASSERT_TRUE(child->WaitUntil(bubblesUp, 3));
  ASSERT_TRUE(answer());
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("dog_13_o_01"); }, 10));
  EXPECT_FALSE(child->Heard("dog_13_bell_curious"));
  EXPECT_TRUE(child->Heard("dog_13_bell_joy"));

  ASSERT_TRUE(child->WaitUntil(bubblesUp, 5));
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("dog_13_bell_curious"); }, 10));
  ASSERT_TRUE(answer());
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("dog_13_o_02"); }, 10));
  EXPECT_EQ(TimesHeard("dog_13_bell_curious"), 1);
  EXPECT_TRUE(child->Heard("dog_13_bell_02"));
}

// A ball that nobody hits lands and is served again; only catches count.
TEST_F(DogTest, SevenCatchesWinHoweverManyBallsAreMissed) {
  PlayUntilHeard("ready_go_out");
  const long practised = TimesHeard("dog_14_receive");
  const Ref<Skeleton> figure = Find<Skeleton>("Scene/Root/Stage_5/Char/bell");
  int misses = 0;
  PlayUntil(
      [&](Player& player) {
        // Served, it is in both her hands; coming back, only the hand on its side reaches for it.
        const auto ball = player.First("Ball");
        const bool inHands = ball && player.CanTouch("Ball") &&
                             Distance(figure->FindBone("hand_l").WorldPosition().XY(), ball->position.XY()) < 0.6f;
        if (!inHands) return false;
        ++misses;
        return player.Tap("Ball");
      },
      [&] { return child->Heard("dog_14_end"); });
  EXPECT_EQ(TimesHeard("dog_14_receive") - practised, 7);
  EXPECT_GE(misses, 7);
}

// She serves the ball from her own two hands, and it leaves them only when she throws it.
TEST_F(DogTest, TheChildServesTheBallFromHerOwnHands) {
  constexpr float kHeld = 0.6f;  // from a wrist to the middle of the ball in her hands
  PlayToStage(chapter, "Dog_Stage_5");
  PlayUntilTouchable("Ball");
  const Ref<Skeleton> figure = Find<Skeleton>("Scene/Root/Stage_5/Char/bell");
  const auto toHand = [&](std::string_view hand) {
    return Distance(figure->FindBone(hand).WorldPosition().XY(), See("Ball").position.XY());
  };
  EXPECT_LT(toHand("hand_l"), kHeld);
  EXPECT_LT(toHand("hand_r"), kHeld);
  ASSERT_TRUE(child->Tap("Ball"));
  child->Wait(0.4f);
  EXPECT_GT(toHand("hand_r"), kHeld);
}

// She hits the ball where it is: served, it is in her hands, and coming back it can be hit only once it has come to
// the hand she holds out for it.
TEST_F(DogTest, TheBallIsHitOnlyAtHerHand) {
  constexpr float kAtHand = 0.6f;  // from her wrist to the middle of the ball
  PlayUntilHeard("ready_go_out");
  const Ref<Skeleton> figure = Find<Skeleton>("Scene/Root/Stage_5/Char/bell");
  float farthest = 0;
  long hits = 0;
  PlayUntil(
      [&](Player& player) {
        const auto ball = player.First("Ball");
        if (!ball || !player.CanTouch("Ball")) return false;
        const float apart = Distance(figure->FindBone("hand_r").WorldPosition().XY(), ball->position.XY());
        const long thrown = TimesHeard("dog_14_pass");
        const bool tapped = player.Tap("Ball");
        if (TimesHeard("dog_14_pass") == thrown) return tapped;
        ++hits;
        farthest = std::max(farthest, apart);
        return tapped;
      },
      [&] { return child->Heard("dog_14_end"); });
  EXPECT_GE(hits, 7);
  EXPECT_LT(farthest, kAtHand);
}

// Between the practice and the game the ball lies still on the grass by her feet, neither in the air nor sunk in it;
// and when she strokes the dog, her hand is on its back, well away from its mouth.
TEST_F(DogTest, TheBallLiesOnTheGrassAndTheStrokeKeepsClearOfTheMouth) {
  PlayToStage(chapter, "Dog_Stage_5");
  const Ref<Skeleton> figure = Find<Skeleton>("Scene/Root/Stage_5/Char/bell");
  const Ref<Skeleton> dog = Find<Skeleton>("Scene/Root/Stage_5/Dog");
  PlayUntilHeard("dog_13_dog_brush");
  for (int moment = 0; moment < 20; ++moment) {
    child->Wait(0.05f);
    const Vec2 hand = figure->FindBone("hand_r").WorldPosition().XY();
    EXPECT_LT(Distance(hand, dog->FindBone("hand").WorldPosition().XY()), 0.3f);
    EXPECT_GT(Distance(hand, dog->FindBone("mouth").WorldPosition().XY()), 1.2f);
  }
  PlayUntilHeard("ready_go_ready");
  const Vec3 lying = See("Ball").position;
  const float aboveHerSoles = lying.y - figure->Position().y;
  EXPECT_GT(aboveHerSoles, 0.3f);
  EXPECT_LT(aboveHerSoles, 0.55f);
  child->Wait(1);
  EXPECT_LT(Distance(See("Ball").position.XY(), lying.XY()), 0.01f);
}

// At the end the dog walks down the path seen from the side, and sits facing the child only where it stops, its
// middle well over a dog's length from her nearer hand.
TEST_F(DogTest, AtTheEndTheDogWalksDownAndSitsClearOfTheChild) {
  constexpr float kApart = 2.8f;  // the walking dog's length near her, and half the sitting dog's width
  PlayUntilHeard("dog_14_end");
  const Ref<Skeleton> walker = Find<Skeleton>("Scene/Root/Stage_5/DogFront/Walker");
  child->Wait(1);
  EXPECT_TRUE(child->Sees("DogFront/Walker"));
  EXPECT_EQ(walker->AnimationName(), "05_dog/walk");
  PlayUntilHeard("dog_14_prise");
  EXPECT_FALSE(child->Sees("DogFront/Walker"));
  const Ref<Skeleton> dog = Find<Skeleton>("Scene/Root/Stage_5/DogFront");
  const Ref<Skeleton> figure = Find<Skeleton>("Scene/Root/Stage_5/Char/bell");
  EXPECT_EQ(dog->AnimationName(), "glad");
  EXPECT_GT(dog->Position().x - figure->FindBone("hand_r").WorldPosition().x, kApart);
}

// A scene with a single place for the ball to land still plays to its end.
TEST_F(DogTest, OneLandingPlaceIsEnough) {
  PlayToStage(chapter, "Sea_Stage_3");
  const Ref<Object> places = Find("Scene/Root/Stage_5/BallPos");
  for (int i = 1; places->Child(i); ++i) places->Child(i)->Destroy();
  PlayToLobby(chapter);
}

TEST_F(DogTest, ThePracticeComesOnlyOnce) {
  PlayToLobby(chapter);
  Begin(chapter.scene, "jackjack");
  PlayToStage(chapter, "Dog_Stage_5");
  bool sawTutorial = false;
  PlayUntil(chapter, [&] {
    sawTutorial = sawTutorial || child->Sees("Tutorial/Root");
    return child->Heard("ready_go_out");
  });
  EXPECT_FALSE(sawTutorial);
}

// A foam's object also carries a scrape target, each found by its own type. Rubbed out, the foam shows and stays.
TEST_F(DogTest, FoamFadesInAtItsLastContactAndStays) {
  const Ref<Object> foam =
      Add("/Foam: {Skeleton: {rig: dog/foam_0, animation: idle}, BoxCollider: [[0.45, 0.45]], "
          "Dog_Stage_2_Bubble: {type: Appear, maxHp: 3}, Scrape_Stage_1_Dust: {type: Grain, maxHp: 6}}");
  const auto dust = foam->Get<Scrape_Stage_1_Dust>();
  const auto bubble = foam->Get<Dog_Stage_2_Bubble>();
  ASSERT_TRUE(dust && bubble);
  EXPECT_EQ(dust->ClassName(), "Scrape_Stage_1_Dust");
  EXPECT_EQ(bubble->GetSpine()->Alpha(), 0);

  int shown = 0;
  bubble->OnDie = foam->Then([&shown] { ++shown; });
  const auto rub = [&](int times) {
    for (int contact = 0; contact < times; ++contact) {
      bubble->OnCollision();
      child->WaitFrames(1);
    }
    child->Wait(0.5f);
  };
  rub(2);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(bubble->GetSpine()->Alpha(), 0);
  rub(3);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(bubble->GetSpine()->Alpha(), 1);
  EXPECT_TRUE(foam->IsActiveSelf());
  EXPECT_FALSE(dust->GetDie());
}

// Each line is heard whole, in order: the next one waits for it, however quick the child. And each moment sounds once:
// the germs that grow together, and foam rinsed off together.
TEST_F(DogTest, NoLineIsSpokenOverAnotherAndNoMomentSoundsTwice) {
  EXPECT_THAT(LinesOverEachOther(), testing::IsEmpty());
  // A germ's own burst sounds from the germ, which is the scrape chapter's; the wash sounds the rest.
  std::vector<std::string> twice = SoundsTwiceInAFrame();
  std::erase_if(twice, [](const std::string& sound) { return sound.starts_with("virus_pop,"); });
  EXPECT_THAT(twice, testing::IsEmpty());
}

// A line that waits never hurries what comes after it: the next step still keeps the game's own pause.
TEST_F(DogTest, WaitingForALineKeepsThePauseAfterIt) {
  PlayUntilHeard("narr_safe_78");
  const auto heard = [&](std::string_view key) {
    const auto sound =
        std::ranges::find_if(records, [&](const TraceRecord& r) { return r.kind == "sound" && r["key"] == key; });
    return sound == records.end() ? -1L : sound->frame;
  };
  struct Pause {
    std::string_view line, next;
    float seconds;
  };
  for (const auto& [line, next, seconds] :
       {Pause{"narr_safe_77", "dog_13_alarm", 1}, Pause{"dog_13_o_hug", "narr_safe_78", 2}}) {
    ASSERT_GE(heard(line), 0) << line;
    ASSERT_GE(heard(next), 0) << next;
    EXPECT_GE(static_cast<float>(heard(next) - heard(line)) / Time::kFrameRate, seconds) << next << " after " << line;
  }
}

// A build that lures the dog quietly ships it in the dog chapter's own scene: the chapter's events, the chapter's
// entries and the chapter's practice, which a later visit finds done.
class QuietDogTest : public ChapterRulesTest {
 protected:
  QuietDogTest() : ChapterRulesTest("dog_quiet", "bell") {}
};

TEST_F(QuietDogTest, LuresQuietlyInTheDogChaptersOwnScene) {
  PlayToLobby(chapter);
  EXPECT_THAT(Seen("stage", "name"), testing::Contains("Dog_Stage_1_0"));
  EXPECT_THAT(Seen("analytics", "name"), testing::Contains("contents_dogbite_start"));
  EXPECT_THAT(Seen("store", "key"),
              testing::IsSupersetOf({"Wardling_game_enter_9.Wardling_Dog", "Wardling_tutorial_9.Wardling_Dog_0"}));
}

}  // namespace
}  // namespace tests
