/*
 * Plays the transitions between scenes and checks when touches are blocked, when callbacks run and
 * when the loading bar moves. Whether the screen is blocked is read from the outside, by asking if
 * a button of the scene can still be touched.
 */
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "platform/ui/slider.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Tarvo::Module::ScreenEffect;
using testing::Contains;
using testing::ElementsAre;

class ScreenEffectTest : public GameTest {
 protected:
  ScreenEffectTest() { launch.scene = "SampleScene1"; }

  static ScreenExtension& Effects() { return *ScreenEffectManager::Instance().Extension; }
  static bool IsBlocked() { return !drive::Driver::Look("Canvas/Effect").value().touch; }
};

TEST_F(ScreenEffectTest, EveryEffectBlocksTouchesUntilTheNextSceneIsUncovered) {
  for (const char* effect : {"Fade", "LoadingSpine", "LoadingProgress", "LoadingAnimation"}) {
    SCOPED_TRACE(effect);
    Restart();
    Frames(1);
    Tap("Canvas/Effect");
    Tap(Format("Canvas/Effect/List/{0}", effect));
    Tap("Canvas/Next");
    // The next scene is already active here but still covered, so the block must outlast the load
    // itself.
    Seconds(1.5f);
    EXPECT_EQ(Scenes::ActiveName(), "SampleScene2");
    EXPECT_TRUE(IsBlocked());
    Seconds(3.5f);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(drive::Driver::Look("Canvas/Effect/Text").value().text, effect);
  }
}

TEST_F(ScreenEffectTest, TheLoadCallbackRunsOnceAndMayLeaveAnother) {
  std::vector<int> calls;
  const Action second = Effects().Then([&] { calls.push_back(2); });
  // The first callback registers the second while it is running, so clearing the stored callback
  // must not wipe out the new one. Three loads leave one to spare, in which a callback that was
  // kept would show up again.
  Effects().FadeInWithWhite({}, Effects().Then([&] {
    calls.push_back(1);
    Effects().FadeOut({}, second);
  }));
  for (int load = 0; load < 3; ++load) {
    Scenes::Load("SampleScene2");
    Frames(1);
  }
  EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(ScreenEffectTest, AViewThatIsUpRefusesASecondShowingAndItsBarWraps) {
  const Ref<Slider> slider = Effects().ShowLoadingProgress(true);
  EXPECT_FALSE(Effects().ShowLoadingProgress(false));
  EXPECT_THAT(Seen("log", "level"), Contains("warning"));
  Seconds(1);
  // Half the bar in one second means a full run takes two, so at 2.1 s the value has wrapped to
  // about 0.05.
  EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
  Seconds(1.1f);
  EXPECT_LT(slider->Value(), 0.1f);
}

TEST_F(ScreenEffectTest, TheBlockComesOffWhenTheCallerIsGoneButNotAfterAFocus) {
  const Ref<Object> caller = Object::Create("Caller");
  Effects().FadeOut(caller->Then([] { ADD_FAILURE(); }));
  // Destroying the caller drops its callback, yet the block must still end with the fade, or the
  // screen would stay dead to touches.
  caller->Destroy();
  Seconds(1.1f);
  EXPECT_FALSE(IsBlocked());

  // A focus keeps its block after its half second is over; here it takes the hide call to lift it.
  Effects().FocusOut({640, 360}, 0.5f, Ease::Linear);
  Seconds(1);
  EXPECT_TRUE(IsBlocked());
  Effects().HideLoadingSpine();
  Seconds(1);
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace tests
