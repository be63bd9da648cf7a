// The chapter's rules that a play-through does not show.
#include <algorithm>

#include "module/sound/sound.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class FoodTest : public ChapterRulesTest {
 protected:
  FoodTest() : ChapterRulesTest("food", "tom") {}

  // Waggles the held finger on every frame, by less than a finger moves in one.
  void Shake(std::string_view what, float seconds) {
    const Vec2 middle = child->First(what).value().position.XY();
    const int frames = static_cast<int>(seconds * Time::kFrameRate);
    for (int frame = 0; frame < frames; ++frame) child->MoveTo(middle + Vec2{frame % 2 == 0 ? 0.05f : -0.05f, 0});
  }
};

TEST_F(FoodTest, ThePackWarmsOnlyWhileShakenAndKeepsItsWarmthBetweenGrabs) {
  constexpr const char* kPack = "Panel/HotPack";
  const auto shakeOnce = [&](float stillSeconds, float shakeSeconds) {
    ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch(kPack); }));
    ASSERT_TRUE(child->Grab(kPack));
    child->Wait(stillSeconds);
    Shake(kPack, shakeSeconds);
    child->Release();
    child->Wait(0.6f);
  };
  PlayUntilTouchable(kPack);
  shakeOnce(3, 1);
  EXPECT_FALSE(child->Heard("poison_3_hotpack_steam"));  // a quarter warm
  shakeOnce(0, 0.6f);
  EXPECT_TRUE(child->Heard("poison_3_hotpack_steam"));
  EXPECT_FALSE(child->Heard("narr_safe_80"));
  shakeOnce(0, 2.6f);
  EXPECT_TRUE(child->WaitUntil([&] { return child->Heard("narr_safe_80"); }, 3));
  EXPECT_FALSE(child->CanTouch(kPack));
}

// Each line is heard whole, in order: the next one waits for it, and a cry in the game keeps quiet while one is spoken.
// And each moment sounds once: a bubble that bursts two germs is one hit.
TEST_F(FoodTest, NoLineIsSpokenOverAnotherAndNoMomentSoundsTwice) {
  EXPECT_THAT(LinesOverEachOther(), testing::IsEmpty());
  EXPECT_THAT(SoundsTwiceInAFrame(), testing::IsEmpty());
}

// The first star is there to stroke a second into the stage, with its pop, while the child and the narrator still
// speak; the second pack comes half a second after the popup has gone, whoever is speaking.
TEST_F(FoodTest, TheStarAndTheSecondPackComeAtTheirMomentWhileLinesAreHeard) {
  PlayToStage(chapter, "Food_Stage_1");
  const long start = Time::Frame();
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Patterns/*/Touch"); }, 4));
  EXPECT_LE(static_cast<float>(Time::Frame() - start) / Time::kFrameRate, 2.3f);
  EXPECT_TRUE(Tarvo::Module::Sound::IsPlaying("narr_safe_79"));

  PlayUntilHeard("popup_close");
  const long closing = Time::Frame();
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Stage_1/HotPack"); }, 4));
  // The popup closes in 0.5 s, the pause is 0.5 s and the hand comes in 0.6 s.
  EXPECT_LE(static_cast<float>(Time::Frame() - closing) / Time::kFrameRate, 1.7f);
}

// The cold pack in the popup answers a press; the warm one that the hand brings is taken without a sound.
TEST_F(FoodTest, OnlyTheColdPackSoundsWhenItIsTaken) {
  PlayUntilTouchable("Panel/HotPack");
  ASSERT_TRUE(child->Grab("Panel/HotPack"));
  child->Release();
  EXPECT_EQ(TimesHeard("poison_3_hotpack_select"), 1);

  PlayUntilTouchable("Stage_1/HotPack");
  const long before = TimesHeard("poison_3_hotpack_select");
  ASSERT_TRUE(child->Grab("Stage_1/HotPack"));
  child->Release();
  EXPECT_EQ(TimesHeard("poison_3_hotpack_select"), before);
}

TEST_F(FoodTest, PushingAddsUpOverPressesAndAFullGaugeNeedsNoLettingGo) {
  constexpr const char* kChild = "Stage_3/Char";
  // The child can be helped as soon as the gauge is in, while it still says how it feels; the cries of the push keep
  // quiet until that line has ended.
  PlayUntilHeard("poison_8_tom_sick");
  const auto sick = *std::ranges::find_if(
      records, [](const TraceRecord& r) { return r.kind == "sound" && r["key"] == "poison_8_tom_sick"; });
  child->Wait(1);
  EXPECT_TRUE(child->CanTouch(kChild));
  child->Wait(std::stof(sick["length"]));
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(child->Hold(kChild, 2.2f));
    child->Wait(0.5f);
  }
  EXPECT_EQ(TimesHeard("poison_8_tom_relax"), 2);
  EXPECT_FALSE(child->Heard("poison_8_fart"));

  ASSERT_TRUE(child->Hold(kChild, 2.2f));  // full after 1.6 s of it
  child->Wait(0.5f);
  EXPECT_TRUE(child->Heard("poison_8_fart"));
  EXPECT_EQ(TimesHeard("poison_8_tom_relax"), 2);
  EXPECT_FALSE(child->CanTouch(kChild));
}

TEST_F(FoodTest, VuvuShootsOneBubbleAtATimeAndCallsOutOnTheSixth) {
  constexpr Vec2 kOpenSpace{0, 2.8f};
  const auto isReady = [&] { return child->First("VuvuRoot/Vuvu").value().animation == "06_food/idle"; };
  PlayUntilHeard("poison_6_slime_in");
  const long before = TimesHeard("poison_6_gun_shot");
  for (int shot = 1; shot <= 6; ++shot) {
    ASSERT_TRUE(child->WaitUntil(isReady));
    EXPECT_EQ(TimesHeard("poison_6_vuvu_attack"), 0) << "before shot " << shot;
    child->TapAt(kOpenSpace);
  }
  EXPECT_EQ(TimesHeard("poison_6_gun_shot"), before + 6);
  EXPECT_EQ(TimesHeard("poison_6_vuvu_attack"), 1);

  // Quicker than any player: a tap every third frame for half a second, time enough for two shots of 0.3 s.
  ASSERT_TRUE(child->WaitUntil(isReady));
  const Vec2 screen = Camera::Main()->WorldToScreen(kOpenSpace);
  for (int tap = 0; tap < 10; ++tap) {
    driver->Down({screen.x, static_cast<float>(launch.options.height) - screen.y});
    driver->Up();
    driver->Wait(1);
  }
  EXPECT_EQ(TimesHeard("poison_6_gun_shot"), before + 6 + 2);
}

TEST_F(FoodTest, TheKingTakesSixteenSmallHitsAndDropsEachOfItsFourThingsOnce) {
  PlayUntilHeard("poison_7_boss_06");
  EXPECT_EQ(TimesHeard("poison_7_boss_04"), 16);
  EXPECT_EQ(TimesHeard("poison_7_boss_trash"), 4);
  for (int tap = 0; tap < 10; ++tap) {
    child->TapAt({"King", {0, 1.6f}});
    child->Wait(0.2f);
  }
  EXPECT_EQ(TimesHeard("poison_7_boss_04"), 16);
  EXPECT_EQ(child->First("King").value().animation, "ko_02");
}

TEST_F(FoodTest, FreshFoodComesInTurnAndTheChildJumpsOnceAtATime) {
  PlayToStage(chapter, "Food_Stage_5");
  PlayUntilHeard("ready_go_out");
  std::vector<std::string> fresh;  // the kind of each, as it comes in at the right
  bool wasArriving = false;
  const auto watchArrivals = [&] {
    const auto foods = child->All("Obstacle/*");
    const auto arriving = std::ranges::find_if(foods, [](const ObjectReport& food) { return food.position.x > 9.9f; });
    if (arriving != foods.end() && !wasArriving && arriving->sprite->find("good") != std::string::npos) {
      fresh.push_back(arriving->sprite->substr(arriving->sprite->rfind('_') + 1));
    }
    wasArriving = arriving != foods.end();
    return fresh.size() == 6;
  };
  ASSERT_TRUE(child->WaitUntil(watchArrivals, 40));
  EXPECT_THAT(fresh, testing::ElementsAre("0", "1", "2", "0", "1", "2"));

  const long jumps = TimesHeard("poison_11_jump");
  ASSERT_TRUE(child->Tap("TargetArea"));
  ASSERT_TRUE(child->Tap("TargetArea"));
  EXPECT_EQ(TimesHeard("poison_11_jump"), jumps + 1);
  child->Wait(1.2f);
  ASSERT_TRUE(child->Tap("TargetArea"));
  EXPECT_EQ(TimesHeard("poison_11_jump"), jumps + 2);
}

}  // namespace
}  // namespace tests
