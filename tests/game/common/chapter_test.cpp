/*
 * Runs a small chapter through its stages, its way out and its loading views, and checks that
 * nothing of a stage or a view outlives its turn. BusyStage keeps many kinds of wait going at once
 * and leaves an "act" record whenever one comes round, so a wait that survives its stage shows up
 * in the records. The chapter scene leads to a test map in place of the lobby, and the map leads
 * on to a blank scene. The tests open the chapter, let frames pass, press back or cut the
 * connection, and then read the records and the active scene.
 */
#include "game/common/chapter_scene.h"
#include "game/common/stage_kit.h"
#include "game/common/test_panel.h"
#include "module/sound/sound_manager.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Game::Wardling::Scripts;
using testing::ElementsAre;
using testing::IsEmpty;

// Waits in every way that a stage can, and says so whenever any of them comes round.
class BusyStage : public GameStage {
  // The event, the tween, the routine and Tick have no end of their own here. The hand starts the
  // one chain that does end: hand, "x_sign", Begin, ready-go, gauge in, gauge count, Finish.
  void Init() override {
    Find<Skeleton>("Walker")->onEvent.Add(Then(&BusyStage::Act));
    Tween::Value(this, 0, 1, 1, [this](float) { Act(); }).Yoyo();
    StartRoutine(CAct());
    Tick();
    Spawn(0);
    BringHand(Find<InOutObject>("Hand"), "gauge_in").OnComplete(Playing("x_sign", Then(&BusyStage::Begin)));
  }
  void Begin() {
    Hint(Find("Hand"), "x_effect", 0.2f);
    ShowReadyGo(Then([this] { _gauge->In(1, Then([this] { _gauge->SetCount(0.1f, Then(&BusyStage::Finish)); })); }));
  }
  // Clearing twice must move the chapter on only once, or the list of stages in
  // RunsItsStagesInOrderToTheStoredClear would change. The second call goes through a local copy,
  // so it does not depend on what the first one did to the member.
  void Finish() {
    const Action clear = clearStage;
    clear();
    clear();
  }
  // Arms itself again each time, so only the end of the stage can stop it.
  void Tick() {
    Act();
    Util::DelayCallback(0.1f, Then(&BusyStage::Tick));
  }
  Routine CAct() {
    for (;; Act()) co_await Wait::NextFrame();
  }
  void OnFrame() override { Act(); }
  void Act() { Trace::Emit("act", {{"stage", Name()}}); }
};

class TestChapterScene : public ChapterScene {
 public:
  TestChapterScene() : ChapterScene({EContentsType::Sea, "pinky", {"first", "second"}}) {}
  void MoveScene(std::string_view sceneName, ScreenEffectType type) override {
    ChapterScene::MoveScene(sceneName == GameData::Lobby ? "TestMap" : sceneName, type);
  }
};

class TestMapScene : public GameScene {
 public:
  ScreenEffectType wayOut = ScreenEffectType::None;
  void OnBackButton() override {
    GameScene::OnBackButton();
    MoveScene("Blank", wayOut);
  }
};

class Chapter : public GameTest {
 protected:
  Chapter() { types.Add<BusyStage, TestChapterScene, TestMapScene>(); }

  // Gives up after 3600 frames. A failed assertion here leaves only this helper; the calling test
  // goes on.
  void WaitForScene(std::string_view name) {
    for (int frame = 0; frame < 60 * 60 && Scenes::ActiveName() != name; ++frame) Frames(1);
    ASSERT_EQ(Scenes::ActiveName(), name);
  }

  // An effect may stay switched on as long as its image is both fully transparent and untouchable:
  // an invisible one that still takes touches would block the scene below. Effects without an
  // image are not judged.
  static void ExpectUncovered() {
    for (const auto& effect : Find("ScreenEffectManager/Canvas")->Children()) {
      const auto image = effect->Get<Image>();
      EXPECT_FALSE(effect->IsActive() && image && (image->Alpha() > 0 || image->IsTouchable())) << effect->Name();
    }
  }
};

TEST_F(Chapter, RunsItsStagesInOrderToTheStoredClear) {
  Open("TestChapter", "tom");
  WaitForScene("TestMap");
  Seconds(1);
  EXPECT_THAT(Seen("stage", "name"), ElementsAre("BusyStage", "BusyStage", "BusyStage", "CommonStageOP"));
  EXPECT_THAT(Seen("analytics", "name"),
              testing::IsSupersetOf({"contents_first", "contents_second", "contents_drown_clear"}));
  // Acts carry their stage's name, and the names sort in the order in which the stages run. One
  // late act of an earlier stage therefore breaks the sorting.
  const auto acts = Seen("act", "stage");
  EXPECT_TRUE(std::is_sorted(acts.begin(), acts.end())) << "a finished stage went on";
  EXPECT_EQ(GameData::Instance().sceneCharacterName, "tom");
  EXPECT_EQ(GameData::Instance().GetContentsState(EContentsType::Sea), GameData::kJustCleared);
  EXPECT_EQ(GameData::Instance().GetContentsClearCount(), 1);
  EXPECT_EQ(Store::GetInt("Wardling_game_enter_TestChapter"), 1);
  ExpectUncovered();
}

TEST_F(Chapter, TakesItsDefaultChildForOneWithoutArt) {
  Open("TestChapter", "bell");
  EXPECT_EQ(GameData::Instance().sceneCharacterName, "pinky");
  EXPECT_THROW(Open("TestChapter", "nobody"), app::UsageError);
}

// Leaves at frames 1, 14, 27 and so on up to 495, to meet the stage in many different waits. The
// first press only marks the scene; the second one leaves it.
TEST_F(Chapter, TheBackButtonLeavesNothingSoundingOrPendingAtAnyMoment) {
  for (int frames = 1; frames < 500; frames += 13) {
    SCOPED_TRACE(frames);
    Restart();
    Open("TestChapter");
    Frames(frames);
    driver->Back();
    ASSERT_TRUE(GameData::Instance().currentGameScene->isBackButton);
    records.clear();
    driver->Back();
    // Looked at with no frame in between: the sounds have to be gone by the time the press
    // returns.
    EXPECT_FALSE(Game::SoundManager::Instance().GetInChildren<Game::Sound::SourceObject>());
    WaitForScene("TestMap");
    Seconds(1.5f);
    EXPECT_THAT(Seen("act", "stage"), IsEmpty());
    EXPECT_THAT(Seen("sound", "key"), IsEmpty());
    EXPECT_THAT(Seen("scene", "name"), ElementsAre("TestMap"));
    EXPECT_EQ(GameData::Instance().GetContentsClearCount(), 0);
    ExpectUncovered();
  }
}

// Tries each way out 0 to 15 frames after the map has become active, 48 runs in all, so that the
// second change of scene begins while the view of the first may still be going.
TEST_F(Chapter, LeavingWhileTheLastLoadingViewIsUpStillTakesItDown) {
  for (const auto wayOut :
       {ScreenEffectType::LoadingProgress, ScreenEffectType::LoadingAnimation, ScreenEffectType::Fade}) {
    for (int frames = 0; frames < 16; ++frames) {
      SCOPED_TRACE(Format("{0} after {1}", EnumName(wayOut), frames));
      Restart();
      Open("TestChapter");
      driver->Back();
      WaitForScene("TestMap");
      Find<TestMapScene>("Scene")->wayOut = wayOut;
      Frames(frames);
      driver->Back();
      WaitForScene("Blank");
      Seconds(1.2f);
      ExpectUncovered();
    }
  }
}

TEST_F(Chapter, WithoutAConnectionTheNextStageNeverStarts) {
  Open("TestChapter");
  Device::SetReachable(false);
  Seconds(10);
  EXPECT_THAT(Seen("stage", "name"), ElementsAre("BusyStage"));
  driver->Back();
  Seconds(2);
  EXPECT_EQ(Scenes::ActiveName(), "TestChapter");
}

TEST_F(Chapter, OnlyADebugBuildHasTheTestPanel) {
  Open("TestChapter");
  Frames(1);
  EXPECT_FALSE(Find("Canvas")->GetInChildren<TestPanel>(Search::All));
  EXPECT_FALSE(drive::Driver::Look("Canvas/Debug"));

  // The option is set before the restart, so the new run starts with it. The last tap is judged
  // without another frame: the choice of chapter and child is stored at once.
  launch.options.debug = true;
  Restart();
  Open("TestChapter");
  Frames(1);
  Tap("Canvas/Debug");
  Frames(1);
  Tap("Canvas/TestPanel/Chapters/Dog/bell");
  EXPECT_EQ(GameData::Instance().contentsType, EContentsType::Dog);
  EXPECT_EQ(GameData::Instance().sceneCharacterName, "bell");
}

}  // namespace
}  // namespace tests
