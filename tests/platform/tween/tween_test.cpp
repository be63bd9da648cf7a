/*
 * Drives tweens, sequences and path animations with a fixed clock and compares positions and the
 * order of callbacks. A property moves on prop, and Note writes each callback's text to one list.
 * The early tests cover curves and timing, the middle ones loops and sequences, and the last ones
 * what happens when tweens are killed, completed or lose their owner. Many callbacks change the
 * tweens that are being updated at that moment.
 */
#include "platform/tween/tween.h"

#include "platform/render/sprite_renderer.h"
#include "platform/tween/path_animation.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClose = 1e-3f;

class TweenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    prop = Object::Create("Prop");
  }

  Action Note(const std::string& text) {
    // Callbacks belong to listener and not to prop, so destroying prop does not silence them by
    // itself.
    return listener.Then([this, text] { notes.push_back(text); });
  }
  float X() const { return prop->LocalPosition().x; }

  Ref<Object> prop;
  Owner listener;
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutLeaps) {
  // Stops before Flash, which returns to 0 at its end and is checked by itself below. An ease
  // placed after Flash would not be covered.
  for (int kind = 0; kind < static_cast<int>(Ease::Flash); ++kind) {
    const EaseCurve curve(static_cast<Ease>(kind));
    SCOPED_TRACE(EnumName(static_cast<Ease>(kind)));
    EXPECT_EQ(curve.At(0), 0);
    EXPECT_EQ(curve.At(1), 1);
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(curve.At(i / 1000.f), curve.At((i + 1) / 1000.f), 0.03f) << i;
  }
  EXPECT_NEAR(EaseCurve(Ease::OutBack).At(0.58f), 1.1f, kClose);
  EXPECT_EQ(EaseCurve(Ease::Flash, 6, 1).At(1), 0);
  EXPECT_GT(EaseCurve(Ease::Flash, 6, 1).At(1 / 6.f), EaseCurve(Ease::Flash, 6, 1).At(0.5f));
}

TEST(EaseTest, KeyedCurvesPassThroughTheirKeysAndNeverOvershoot) {
  EXPECT_NEAR(EaseCurve({{0, 0}, {1, 1}}).At(0.3f), 0.3f, 1e-6f);
  // A steep rise to 0.95 followed by a nearly flat stretch would carry a simple smooth curve above
  // 1 and back down.
  const EaseCurve curve({{0, 0}, {0.2f, 0.95f}, {1, 1}});
  EXPECT_NEAR(curve.At(0.2f), 0.95f, 1e-6f);
  for (int i = 0; i < 100; ++i) EXPECT_LE(curve.At(i / 100.f), curve.At((i + 1) / 100.f));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  Tween::LocalMoveX(prop, 0.7f, 0.3f).Linear().Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  Frames(29);
  // One frame before the delay of 30 frames ends. The tween must start from this 0.1, so 9 of its
  // 18 frames later it is halfway to 0.7, at 0.4.
  prop->SetLocalPosition({0.1f, 5});
  EXPECT_THAT(notes, IsEmpty());
  Frames(10);
  EXPECT_NEAR(X(), 0.4f, kClose);
  Frames(9);
  EXPECT_EQ(prop->LocalPosition(), Vec3(0.7f, 5));
  EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, FromAppliesAtOnceAndAnEmptyTweenStillUpdatesOnce) {
  Tween::Scale(prop, 2, 0).From(0.5f).OnUpdate(Note("update")).OnComplete(Note("end"));
  // The prop is already at 0, so a tween based on speed has no distance and no duration, yet it
  // must still complete.
  Tween::LocalMoveX(prop, 0, 4).SpeedBased().OnComplete(Note("there"));
  EXPECT_EQ(prop->Scale(), Vec2(0.5f, 0.5f));
  EXPECT_THAT(notes, IsEmpty());
  Frames(3);
  EXPECT_EQ(prop->Scale(), Vec2(2, 2));
  EXPECT_THAT(notes, ElementsAre("update", "end", "there"));
}

TEST_F(TweenTest, LoopsOfEachKind) {
  const struct {
    Loop kind;
    // A quarter into the second pass, Restart is at 2.25, Yoyo has come back from 3 to 2.75, and
    // Incremental has gone on to 3.25. Progress counts both passes: 1.25 of 2 seconds is 0.625.
    float inSecondPass, atEnd;
  } cases[] = {{Loop::Restart, 2.25f, 3}, {Loop::Yoyo, 2.75f, 2}, {Loop::Incremental, 3.25f, 4}};
  for (const auto& test : cases) {
    prop->SetLocalX(2);
    const Tween tween = Tween::LocalMoveX(prop, 1, 1).Relative().Linear().Loops(2, test.kind);
    Seconds(1.25f);
    EXPECT_NEAR(X(), test.inSecondPass, kClose);
    EXPECT_NEAR(tween.Progress(), 0.625f, kClose);
    Seconds(0.75f);
    EXPECT_EQ(X(), test.atEnd);
    EXPECT_FALSE(tween.IsAlive());
  }
}

TEST_F(TweenTest, SpeedPauseAndTimeScale) {
  // The way to (6, 8) is 10 long, which takes 2 seconds at speed 5. Half a second at double time
  // covers half of it, so x is 3.
  const Tween walk = Tween::LocalMove(prop, {6, 8}, 5).SpeedBased().Linear().Pause();
  Seconds(1);
  walk.Resume().SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(X(), 0);
  walk.SetTimeScale(2);
  Seconds(0.5f);
  EXPECT_NEAR(X(), 3, kClose);
}

TEST_F(TweenTest, RotateTakesTheShorterWayAndSpinTheWhole) {
  prop->SetRotation(350);
  Tween::Rotate(prop, 10, 1).Linear();
  Seconds(0.5f);
  // From 350 to 10 the short way crosses 360, which may read as 0 or 360; WrapAngle makes both 0.
  EXPECT_NEAR(WrapAngle(prop->Rotation()), 0, 0.01f);
  Tween::Complete(prop);
  Tween::Spin(prop, 730, 1).Linear();
  Seconds(0.5f);
  // Spin takes 730 as the angle to end at. Starting from 10 it turns by 720, so halfway it is at
  // 370.
  EXPECT_NEAR(prop->Rotation(), 370, 0.01f);
}

TEST_F(TweenTest, JumpsArcAndWobblesComeBack) {
  Tween::Jump(prop, {2, 1}, 1.5f, 1).Linear();
  Seconds(0.5f);
  // Halfway along, the straight line is at 0.5 and the jump adds its full height of 1.5.
  EXPECT_NEAR(prop->Position().y, 2, kClose);
  Seconds(0.5f);
  Tween::ShakePosition(prop, {0.3f, 0.3f}, 0.5f);
  Tween::PunchScale(prop, {0.1f, -0.1f}, 0.3f, 1);
  Frames(6);
  EXPECT_NE(prop->Position(), Vec3(2, 1));
  EXPECT_NEAR(prop->Scale().y, 0.9f, 0.01f);
  Seconds(0.5f);
  EXPECT_EQ(prop->Position(), Vec3(2, 1));
  EXPECT_EQ(prop->Scale(), Vec2(1, 1));
}

TEST_F(TweenTest, APathReportsEveryWaypointEvenWithinOneFrame) {
  // The path is about 4 long, so after half the time the walker is 2 along it, at (1, 1). The
  // second waypoint repeats the first and the third is 0.001 further, so one frame passes all
  // three.
  const auto walker = Add("/Walker: {PathAnimation: {waypoints: [[1, 0], [1, 0], [1, 0.001], [1, 3]], duration: 1}}");
  std::vector<int> reached;
  walker->Get<PathAnimation>()->Play().OnWaypoint(listener.Then([&](int index) { reached.push_back(index); }));
  Seconds(0.5f);
  EXPECT_NEAR(walker->Position().y, 1, kClose);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  Seconds(0.5f);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
}

TEST_F(TweenTest, ASequencePlaysInOrderAndStartsOverFromItsFirstValues) {
  Tween::SequenceOn(prop)
      .Call(Note("first"))
      .Append(Tween::LocalMoveX(prop, 1, 1).Relative().Linear().OnComplete(Note("moved")))
      .Join(Tween::Scale(prop, 3, 0.5f).Linear().Delay(0.5f))
      .Append(Tween::LocalMoveX(prop, 2, 1).Relative().Linear())
      .Call(Note("last"))
      .PrependWait(1)
      .Loops(2)
      .OnComplete(Note("end"));
  Seconds(1.75f);
  EXPECT_NEAR(X(), 0.75f, kClose);
  EXPECT_NEAR(prop->Scale().x, 2, kClose);
  Seconds(0.75f);
  EXPECT_NEAR(X(), 2, kClose);
  Seconds(1);
  // Half a second into the second pass the sequence is in its wait, with the values from before
  // the first pass restored.
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(prop->Scale().x, 1);
  Seconds(2.5f);
  EXPECT_EQ(X(), 3);
  EXPECT_THAT(notes, ElementsAre("first", "moved", "last", "first", "moved", "last", "end"));
}

TEST_F(TweenTest, AYoyoSequenceRunsBackUnderItsOwnEase) {
  const Sequence sequence = Tween::SequenceOn(prop).Call(Note("out"));
  sequence.Append(Tween::LocalMoveX(prop, 1, 1).Linear()).Wait(1).Ease(Ease::InQuad).Yoyo();
  Seconds(3);
  // The ease bends the whole 2 second pass. Halfway back, 0.5 squared gives 0.25, which is 0.5
  // seconds into the sequence, so x is 0.5.
  EXPECT_NEAR(X(), 0.5f, kClose);
  Seconds(1.1f);
  // The turn at 4 seconds runs the call once, not once for each direction.
  EXPECT_THAT(notes, ElementsAre("out", "out"));
}

TEST_F(TweenTest, KillingIsSilentAndTellsPoseFromColour) {
  const auto sprite = prop->Add<SpriteRenderer>();
  const Tween fade = Tween::Fade(sprite, 0, 1);
  const int id = Tween::NewId();
  const Tween tagged = Tween::Timer(listener, 1, Note("timer")).Id(id);
  Tween::Jump(sprite, {1, 1}, 1, 1).OnComplete(Note("jump"));
  Tween::SequenceOn(sprite).Wait(1).Call(Note("sequence"));
  Tween::Kill(sprite);
  EXPECT_FALSE(Tween::IsTweening(prop));
  // Kill on the sprite ends what moves its object, but the fade goes on, since it changes colour,
  // and so does the timer, which belongs to listener.
  EXPECT_TRUE(fade.IsAlive() && tagged.IsAlive());
  Tween::KillOwnedBy(sprite);
  Tween::KillId(id);
  Seconds(2);
  EXPECT_EQ(sprite->Alpha(), 1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, CompletingFiresOnceAndOnlyKillsTheEndless) {
  const Sequence out = Tween::SequenceOn(prop).Append(Tween::LocalMoveX(prop, 4, 1)).Call(Note("hide"));
  // Completes prop's tweens from inside a completion, so the sequence must already count as
  // finished or it would complete itself again.
  out.Delay(3).OnComplete(Note("end")).OnComplete(listener.Then([this] { Tween::Complete(prop); }));
  Tween::Scale(prop, 2, 1).Yoyo().OnComplete(Note("never"));
  // The yoyo scale has no last value to jump to, so it is killed where it stands and stays silent.
  Tween::Complete(prop);
  out.Complete();
  Seconds(5);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(prop->Scale().x, 1);
  EXPECT_THAT(notes, ElementsAre("hide", "end"));
}

TEST_F(TweenTest, GoesWithItsOwnerButNotWithItsListenerOrWithDeactivation) {
  const auto doomed = Object::Create("Doomed");
  const auto dropped = Object::Create("Dropped");
  const Tween gone = Tween::MoveX(doomed, 1, 1).OnComplete(Note("target gone"));
  Tween::Value(dropped, 0, 1, 1, [this](float) { notes.emplace_back("dropped"); }).Delay(0.5f);
  // Here the tween belongs to prop and only its callback to doomed. Losing the callback does not
  // stop the move, and neither does prop being inactive.
  Tween::MoveX(prop, 1, 1).OnComplete(doomed->Then([this] { notes.emplace_back("listener gone"); }));
  // Its one tween loses its target, but the sequence belongs to listener and still reaches the
  // call after it.
  Tween::Sequence(listener).Append(Tween::MoveY(doomed, 1, 1)).Call(Note("sequence goes on"));
  Frames(2);
  doomed->Destroy();
  dropped->DropCallbacks();
  prop->SetActive(false);
  Seconds(1);
  // The handle of a tween that is gone accepts these calls and does nothing.
  gone.Resume().Complete();
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(notes, ElementsAre("sequence goes on"));
}

TEST_F(TweenTest, AListenerMayKillEverythingDestroyItsObjectAndStartMore) {
  const Action havoc = listener.Then([this] {
    Tween::KillAll();
    prop->Destroy();
    // A hundred new tweens are likely to make their storage grow while it is being walked. Even
    // with no delay they wait for the next frame.
    for (int i = 0; i < 100; ++i) Tween::Timer(listener, 0, i == 0 ? Note("next frame") : Action{});
  });
  Tween::SequenceOn(prop).Call(havoc).Call(Note("killed call")).OnComplete(Note("killed end"));
  Tween::Timer(listener, 0, Note("killed timer"));
  Frames(1);
  EXPECT_THAT(notes, IsEmpty());
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("next frame"));
}

TEST_F(TweenTest, ASetterThatFailsEndsItsTweenAlone) {
  Tween::Value(listener, 0, 1, 1, [](float x) { Ref<Object>()->SetX(x); });
  Tween::MoveX(prop, 1, 1);
  Seconds(1);
  // One error in 60 frames shows that the tween ended at its first failure, while the other one
  // reached its end.
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, ABadCurveInASceneIsReported) {
  Add("/A: {PathAnimation: {ease: [[0, 0], [0, 1]]}}\n/B: {PathAnimation: {ease: Wobbly}}");
  EXPECT_EQ(TakeErrors().size(), 2);
}

}  // namespace
}  // namespace tests
