/*
 * Pins down when hooks, callbacks, timers, routines and scene loads run, and what stops them. The
 * tests build probes, step the clock by frames or seconds, then compare the trace, the frame
 * numbers or a counter. A destroyed object stays reachable until its frame ends, and many
 * expectations here rest on that. Sixty frames make a second, so half a second is 30 frames.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "tests/platform/scene/probe.h"
#include "tools/bake/files.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

static_assert(!std::is_constructible_v<Action, void (*)()>, "a callback needs an owner");

// Counts before it waits, so StartRoutine has already made the first tick by the time it returns.
Routine CountTicks(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await Wait::NextFrame();
  }
}

TEST_F(SceneTest, HooksFollowTheThreeSwitches) {
  // B starts with its object inactive and its component disabled. Activating the object brings
  // only the create hook; enable waits for the component's own switch as well.
  Add("/A: {Probe: , /B: {active: false, Probe: {enabled: false}}}");
  EXPECT_THAT(Hooks(), ElementsAre("A create", "A enable"));
  Find("A/B")->SetActive(true);
  EXPECT_THAT(Hooks(), ElementsAre("B create"));
  Find<Probe>("A/B")->SetEnabled(true);
  Frames(2);
  EXPECT_THAT(Hooks(), ElementsAre("B enable", "A first", "B first"));

  Find("A")->SetActive(false);
  Find("A")->SetActive(true);
  Frames(1);
  // Switching A off and on reaches B through its parent, but create and first are not repeated.
  EXPECT_THAT(Hooks(), ElementsAre("A disable", "B disable", "A enable", "B enable"));

  const Ref<Object> b = Find("A/B");
  b->Destroy();
  Find("A")->Destroy();
  // A second Destroy in the same frame must add no second pair of hooks.
  Find("A")->Destroy();
  EXPECT_TRUE(b);
  Frames(1);
  EXPECT_FALSE(b);
  EXPECT_THAT(Hooks(), ElementsAre("B disable", "B destroy", "A disable", "A destroy"));
}

TEST_F(SceneTest, PendingWorkGoesWithItsOwner) {
  const std::function<void(Probe&)> kEndings[] = {&Probe::Destroy, &Probe::Remove, &Probe::DropCallbacks,
                                                  [](Probe&) { Scenes::Load("Blank"); }};
  for (const auto& end : kEndings) {
    int calls = 0, ticks = 0;
    const Ref<Probe> probe = NewProbe();
    const Action action = probe->Then([&] { ++calls; });
    const Task timer = probe->After(0.5f, [&] { ++calls; });
    const Task routine = probe->StartRoutine(CountTicks(&ticks));
    end(*probe);
    Seconds(1);
    action();
    EXPECT_EQ(calls, 0);
    // Dropping callbacks leaves the probe alive and stops the routine at its first tick. The other
    // endings let it tick once more before the frame ends.
    EXPECT_EQ(ticks, probe ? 1 : 2) << "what is destroyed lives to the end of the frame";
    EXPECT_FALSE(action || timer.IsPending() || routine.IsPending());
  }
}

TEST_F(SceneTest, AnEmptyHandleEndsOnlyTheCallbackThatUsedIt) {
  const Ref<Probe> gone = NewProbe(), probe = NewProbe();
  gone->Destroy();
  probe->After(0.1f, [&] { probe->count = gone->count + 100; });
  probe->After(0.1f, [&] { ++probe->count; });
  Seconds(0.2f);
  // The first callback stops at the empty handle, before it assigns, so count is still 0 when the
  // second one adds 1.
  EXPECT_EQ(probe->count, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty handle to Probe")));
}

TEST_F(SceneTest, ACallbackMayPullTheRugFromUnderItself) {
  const Ref<Probe> probe = NewProbe();
  std::string heard;
  Action slot;
  slot = probe->Then([&, word = std::string(100, 'a')] {
    // Clears the action while its own body runs. The captured word must outlive this line, and at
    // 100 characters it is too long to sit inside the string object, so a body freed early would
    // show.
    slot = nullptr;
    heard = word;
  });
  slot();
  EXPECT_EQ(heard.size(), 100);

  Event<int> event;
  event.Add(probe->Then([&](int) { event.Clear(); }));
  event.Add(probe->Then([&](int number) { probe->count = number; }));
  // Clear during a call does not cut that call short: the second listener still hears 5. Nobody is
  // left to hear 6.
  event(5);
  event(6);
  EXPECT_EQ(probe->count, 5);

  probe->After(0, [&] {
    probe->Destroy();
    // Destroy alone would leave the probe in place until the end of the frame, with the next timer
    // due in that same frame.
    probe->DropCallbacks();
  });
  probe->After(0, [] { ADD_FAILURE() << "dropped by the timer before it"; });
  Frames(2);
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, TimersFireByDueTimeAndNeverInTheFrameThatSetsThem) {
  const Ref<Probe> probe = NewProbe();
  std::vector<std::string> fired;
  const auto note = [&](const char* name) {
    return [&, name] { fired.push_back(Format("{0}@{1}", name, Time::Frame())); };
  };
  probe->After(1, note("second"));
  probe->After(0.995f, note("sooner"));
  probe->After(0.5f, note("cancelled")).Cancel();
  probe->onFrame = [&] {
    probe->After(0, note("next"));
    // Keeps onFrame from setting another timer in the next frame. The timers already set go on, as
    // the two at frame 60 show.
    probe->SetActive(false);
  };
  Seconds(2);
  // A delay of 0.995 seconds is 59.7 frames and is rounded up to 60. Both timers then fire in one
  // frame, the earlier due time first, though it was set later.
  EXPECT_THAT(fired, ElementsAre("next@2", "sooner@60", "second@60"));
}

TEST_F(SceneTest, RoutinesNestAndEndWhenTheirObjectIsDeactivated) {
  struct Story {
    static Routine Inner(std::vector<long>* frames) {
      co_await Wait::Seconds(0.5f);
      frames->push_back(Time::Frame());
      co_await Wait::EndOfFrame();
    }
    static Routine Outer(std::vector<long>* frames) {
      for (frames->push_back(Time::Frame());;) co_await Inner(frames);
    }
  };
  const Ref<Probe> probe = NewProbe();
  std::vector<long> frames;
  probe->StartRoutine(Story::Outer(&frames));
  Frames(70);
  probe->SetActive(false);
  probe->SetActive(true);
  Frames(70);
  // Inner resumes at frame 30 and its end-of-frame wait costs no extra frame, so the next round
  // lands on 60. The round due at 90 is missing because deactivation at 70 ended the routine, and
  // activation does not revive it.
  EXPECT_THAT(frames, ElementsAre(0, 30, 60));
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
  const Ref<Probe> kept = NewProbe(), lost = NewProbe();
  kept->KeepAcrossScenes();
  SceneLoad load = Scenes::LoadInBackground("Blank", Scenes::Activation::Held);
  Frames(10);
  EXPECT_EQ(load.Progress(), SceneLoad::kReady);
  EXPECT_THAT(Seen("scene", "name"), IsEmpty());
  load.AllowActivation();
  Frames(1);
  EXPECT_TRUE(load.IsDone() && kept && !lost && Find("Nothing"));

  Scenes::Load("../Blank");
  EXPECT_THAT(TakeErrors(), ElementsAre("missing scene: ../Blank"));
}

// What a scene freed, scattered through the heap between blocks still in use, goes back to the system with it.
TEST_F(SceneTest, LeavingASceneGivesItsFreedHeapBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
  const auto resident = [] {
    const std::string status = bake::ReadFile("/proc/self/status");
    return std::stol(status.substr(status.find("RssAnon:") + 8)) / 1024;  // MiB
  };
  constexpr int kBlocks = 64 << 10;  // of a KiB each
  std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(1024);
    // Writing to the blocks makes their pages resident; memory that is merely reserved would not
    // count.
    std::fill_n(block.get(), 1024, 1);
  }
  for (int i = 0; i < kBlocks; ++i) {
    // Keeps one block in 64, so about 63 of the 64 MiB are free but pinned between survivors 64
    // KiB apart.
    if (i % 64 != 63) blocks[i].reset();
  }
  const long before = resident();
  Scenes::Load("Blank");
  Frames(1);
  EXPECT_LT(resident(), before - 40);
}

}  // namespace
}  // namespace tests
