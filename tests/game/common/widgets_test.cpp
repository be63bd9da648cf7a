/*
 * Checks the widgets that stages share: a gauge, a sticker bar, a countdown banner, a bubble quiz,
 * a runner's track and things that are rubbed away. Tests add a prefab or a small scene, drive it
 * by calls or by finger, and read the outcome from positions, from calls or from the trace. Count
 * raises calls and SecondsUntilCall waits for the next one, so the callback must still be due when
 * the waiting starts. Rock and Stain fill in the hooks of their base classes and leave a trace
 * record whenever one runs.
 */
#include <cmath>
#include <map>

#include "game/common/rubbed_away.h"
#include "game/common/runner_track.h"
#include "module/sound/sound.h"
#include "module/sound/sound_manager.h"
#include "platform/core/screen.h"
#include "tests/game/common/stage_test.h"

namespace tests {
namespace {

constexpr float kTwoFrames = 0.04f;

class Gauge : public StageTest {
 protected:
  Ref<UIGauge> Make() { return Add("/Gauge: {prefab: common/gauge}")->GetInChildren<UIGauge>(Search::All); }
};

TEST_F(Gauge, FillsAtItsSpeedAndCallsBackOnceEvenPastTheTop) {
  const auto gauge = Make();
  gauge->In(4, {});
  gauge->SetCount(1, Count());
  // 1 of 4 is a quarter of the gauge, which at 0.4 of its length a second takes 0.625 s.
  EXPECT_NEAR(SecondsUntilCall(), 0.625f, kTwoFrames);
  // 9 of 4 is more than the gauge holds: it fills to 1 and must still call back, once.
  gauge->SetCount(9, Count());
  Seconds(5);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(gauge->Shown(), 1);
}

TEST_F(Gauge, ComesToTheSamePlaceWhateverWentBefore) {
  const auto gauge = Make();
  gauge->SetGauge(0.5f);
  gauge->Out(Count());
  Seconds(1);
  EXPECT_EQ(calls, 1);
  gauge->In(1);
  Seconds(1);
  EXPECT_NEAR(gauge->Position().x, -5.7f, 0.01f);
  gauge->Out();
  Seconds(0.4f);
  // This breaks off the way out. The end of that move must not hide the gauge or leave it
  // somewhere else.
  gauge->In(1);
  Seconds(1);
  EXPECT_TRUE(gauge->IsActive());
  EXPECT_NEAR(gauge->Position().x, -5.7f, 0.01f);
}

class Stickers : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    bar = Add("/Bar: {prefab: common/sticker_bar}")->Get<StickerBar>();
    Frames(2);
    bar->In();
    Seconds(1);
  }

  // By so many pixels to the left.
  void Pull(int item, float by) {
    const Vec2 from = drive::Driver::Look(Format("Bar/Items/{0}", item)).value().touch.value().Center();
    driver->Down(from);
    driver->Move(from - Vec2{by, 0});
  }
  static bool CanPull(int item) { return drive::Driver::Look(Format("Bar/Items/{0}", item))->touch.has_value(); }
  static bool Shows(const std::string& path) { return drive::Driver::Look("Bar/Items/" + path).has_value(); }

  Ref<StickerBar> bar;
};

TEST_F(Stickers, OnlyAPullOfMoreThanAUnitHandsTheFingerToTheCopy) {
  bar->Init(nullptr);
  bar->pressSoundKey = "x_sign";
  // 100 pixels are a unit, so 90 stay below the limit and 110 go past it.
  Pull(1, 90);
  driver->Up();
  EXPECT_TRUE(CanPull(1));
  EXPECT_THAT(Seen("sound", "key"), testing::Contains("x_sign").Times(1));

  Pull(1, 110);
  driver->Move({640, 360});
  EXPECT_EQ(bar->selectStickerResourcesName, "gauge_heart");
  EXPECT_EQ(bar->selectStickerIdx, 1);
  EXPECT_LT(bar->selectSticker->Position().Length(), 0.1f);
  driver->Up();
  // With one sticker out, another can't be pulled until it has come back.
  EXPECT_FALSE(CanPull(0));
  bar->ComebackSticker(bar->selectSticker);
  Seconds(1);
  EXPECT_TRUE(CanPull(0) && CanPull(1));
}

TEST_F(Stickers, AWrongAnswerIsCrossedOutAndTheRightOneEndsTheQuiz) {
  Pull(0, 200);
  // The answer comes while the finger is still down; a wrong one blocks the sticker and doesn't
  // call back.
  bar->QuizResult(false, Count());
  driver->Up();
  Seconds(1);
  EXPECT_TRUE(Shows("0/Quiz/Wrong"));
  EXPECT_FALSE(CanPull(0));
  EXPECT_EQ(calls, 0);

  Pull(2, 200);
  bar->QuizResult(true, Count());
  driver->Up();
  Seconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Shows("2/Quiz/Right") && Shows("1/Quiz/Wrong") && !Shows("2/Quiz/Wrong"));
}

// On a wider screen the bar keeps to the new right edge, half its width and its margin of 0.2 in from it.
TEST_F(Stickers, StayInWhenTheScreenChangesItsShape) {
  Screen::Resize(1560, 720);
  Frames(3);
  EXPECT_NEAR(bar->Position().x, 7.8f - 0.92f - 0.2f, 0.02f);
  EXPECT_TRUE(CanPull(0));
}

using Widgets = StageTest;

bool IsSpoken(const std::string& key) {
  // A key without a row counts as not spoken.
  const auto* row = Game::SoundManager::Instance().GetSoundSourceByKey(key);
  return row && row->type == Game::Sound::ESoundType::Narration;
}

// The banner's sounds keep to its moves. "Ready?", "Steady!" and "Go!" are each heard whole before the next; while
// another line is said, a word that has not begun by the next move gives way to that move's word.
TEST_F(Widgets, ReadyGoCallsBackWhenItHasLeft) {
  struct Case {
    const char* busyWith;
    std::vector<std::string> words;
  };
  for (const Case& banner : {Case{"", {"ready_go_ready", "ready_go_steady", "ready_go_go"}},
                             Case{"narr_safe_20", {"narr_safe_20", "ready_go_go"}}}) {
    SCOPED_TRACE(banner.busyWith);
    records.clear();
    Game::Sound::PlayIfSet(banner.busyWith);
    const long shown = Time::Frame();
    // The number in the name is 0 in the first round and 1 in the second, so the two banners get
    // different names.
    Add(Format("/ReadyGo_{0}: {prefab: common/ready_go}", calls))->Get<ReadyGo>()->Show(Count());
    EXPECT_NEAR(SecondsUntilCall(), 2.6f, 2 * kTwoFrames);
    // The last word may sound on after the callback, so it is given time to end before the next
    // round.
    Seconds(4);
    std::vector<std::string> words;
    long wordEnds = 0;
    for (const TraceRecord& record : records) {
      if (record.kind != "sound") continue;
      const float at = static_cast<float>(record.frame - shown) / Time::kFrameRate;
      const std::map<std::string, float> moves{{"ready_go_in", 0}, {"ready_go_bounce", 0.6f}, {"ready_go_out", 1.8f}};
      if (const auto move = moves.find(record["key"]); move != moves.end()) {
        EXPECT_NEAR(at, move->second, kTwoFrames) << move->first;
      }
      if (!IsSpoken(record["key"])) continue;
      words.push_back(record["key"]);
      EXPECT_LE(wordEnds, record.frame) << record["key"];
      // Kept in whole frames, so that the next word may begin in the very frame in which this one
      // ends.
      wordEnds = record.frame + std::lround(std::stof(record["length"]) * Time::kFrameRate);
    }
    EXPECT_EQ(words, banner.words);
  }
}

TEST_F(Widgets, AQuizWaitsForTheRightBubble) {
  const auto stage = Add("/Stage: {CommonStageOP: {}, GroupTouchGuide: {}, /Bubble: {prefab: common/bubble_quiz}}");
  const auto quiz = stage->Find<BubbleQuiz>("Bubble");
  for (const int rightIdx : {1, 0}) {
    const std::string right = Format("Stage/Bubble/{0}", rightIdx);
    const std::string wrong = Format("Stage/Bubble/{0}", 1 - rightIdx);
    quiz->Ask({rightIdx, Sprite::Named("common/mark_right"), Sprite::Named("common/mark_wrong"), Count()},
              stage->Get<GroupTouchGuide>());
    Seconds(1);
    Tap(wrong);
    EXPECT_FALSE(drive::Driver::Look(wrong));
    // After a wrong answer the right bubble is blocked as well, until Retry.
    EXPECT_FALSE(drive::Driver::Look(right)->touch);
    quiz->Retry();
    EXPECT_EQ(drive::Driver::Look(right + "/Bubble")->sprite, "common/mark_right");
    Tap(right);
    Seconds(1.5f);
  }
  EXPECT_EQ(calls, 2);
}

class Rock : public RunnerObstacle {
  void Hit() override { Trace::Emit("hit"); }
};

TEST_F(Widgets, AStumbleStopsTheWholeTrackAndAnObstacleHitsOnce) {
  const auto stage =
      Add("/Stage: {CommonStageOP: {}, BoxCollider: [[1, 1]], /Track: {RunnerTrack: {}}, /Rock: {active: false, "
          "BoxCollider: [[1, 1]]}}");
  const auto track = stage->Find<RunnerTrack>("Track");
  const auto rock = track->Place(stage->Find("Rock")->Add<Rock>(), 0);
  rock->Run(stage->Get<Collider>());
  track->Repeat({2}, Count());
  Seconds(1);
  // One second of the two is over. Stopped, the track must hold the time as well as the rock, so
  // one second is left when it runs again.
  track->SetSpeed(0);
  Seconds(5);
  EXPECT_NEAR(rock->Position().x, 8, 0.1f);
  track->SetSpeed(1);
  EXPECT_NEAR(SecondsUntilCall(), 1, kTwoFrames);
  Seconds(9);
  EXPECT_EQ(Seen("hit", "").size(), 1);
  EXPECT_FALSE(rock);
}

class Stain : public RubbedAway {
 public:
  void Scrub() { scrubbing = Rub(); }
  bool scrubbing = false;

 protected:
  void OnCreate() override {
    // Half a second of rubbing is needed until it goes.
    Prepare({0.5f});
    fullScale = Scale();
  }

 private:
  void Gone() override { Trace::Emit("gone"); }
  void Vanished() override { Trace::Emit("vanished"); }
};

TEST_F(Widgets, ARubbedThingShrinksTowardsHalfItsSizeAndGoesOnceItsTimeIsUp) {
  const auto stain = Add("/Stain: {scale: 2, BoxCollider: [[1, 1]]}")->Add<Stain>();
  const auto scrub = [&](float seconds) {
    for (int frame = 0; frame < seconds * Time::kFrameRate; ++frame) {
      stain->Scrub();
      Frames(1);
    }
  };
  scrub(0.25f);
  EXPECT_TRUE(stain->scrubbing);
  // Half of the time is used up, so the size has come half of the way from 1 to 0.5, which is
  // 0.75.
  EXPECT_NEAR(stain->Scale().x, 2 * 0.75f, 0.05f);
  EXPECT_TRUE(Seen("gone", "").empty());
  scrub(0.5f);
  EXPECT_FALSE(stain->scrubbing);
  // Gone comes once though the rubbing went on for 0.25 s more. The collider is off by then, while
  // the size still has to shrink to 0.
  EXPECT_EQ(Seen("gone", "").size(), 1);
  EXPECT_FALSE(stain->collider->IsEnabled());
  Seconds(0.5f);
  EXPECT_EQ(stain->Scale().x, 0);
  EXPECT_EQ(Seen("vanished", "").size(), 1);
}

}  // namespace
}  // namespace tests
