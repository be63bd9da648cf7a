/*
 * Runs the net game in steps: a practice catch if the tutorial is still to be done, then twenty
 * catches, then the rescue that clears the stage. While the net is held, OnFrame steers it and
 * tests it against the jellyfish; letting go glides it home. RunRoutine raises jellyfish for as
 * long as the game step lasts, and a boss that attacks calls back into MabuHit, which takes the
 * net away for a while. The twentieth catch starts EndGame.
 */
#include "game/chapters/sea/sea_stage_1.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr int kUpAtOnce = 5;
constexpr int kBossEvery = 6;
constexpr float kSpawnGap = 0.5f;
constexpr float kStunned = 1.5f;
constexpr Vec3 kSparkleAbove{0, 0.5f};
constexpr Vec3 kRescueSky{-5.74f, 5.83f};
constexpr Vec3 kSplashHeight{0, 5};
constexpr int kCopyOrder = 992;

}  // namespace

void Sea_Stage_1::Init() {
  ikTargetBone = mabu->FindBone("net");
  _netBone = mabu->FindBone("net_front");
  _netInput = mabu->Find<UserInput>("UserInput");
  Util::AttachToBone(mabu, "net_front", _netInput, true, true, true);
  _netInput->onPress.Add(Then(&Sea_Stage_1::OnPress));
  _netInput->onRelease.Add(Then(&Sea_Stage_1::OnRelease));
  _netInput->SetEnabled(false);

  _fish = Find("BG/Sea_Front")->GetAllInChildren<Sea_Stage_1_JellyFish>(Search::All);
  for (const auto& fish : _fish) fish->attackCallback = Then(&Sea_Stage_1::MabuHit);

  _rescueMabu = _rescue->Find<Skeleton>("Mabu");
  _rescueChar = _rescue->Find<Skeleton>(_charName);
  _rescueSplash = _rescue->Find<Skeleton>("Splash");
  _waitingChar = Find("Friend/" + _charName);
  _waitingChar->SetActive(true);

  // Returning here leaves _tutoFish and _tutorial unset, which is why CatchAll checks _tutoFish
  // first.
  if (IsTutorialDone()) {
    After(1, &Sea_Stage_1::StartStep, Step::Game);
    return;
  }
  // Remembered before the net is ever dragged, since CatchTutorialFish makes it the net's home
  // again.
  _netStartPosTempTutoaial = _netBone.WorldPosition();
  _tutorial = Find<Tutorial>("Tutorial");
  _tutoFish = Find<Sea_Stage_1_JellyFish>("Tutorial_Fish");
  _tutoFish->SetActive(true);
  After(1, &Sea_Stage_1::StartStep, Step::Tutorial);
}

void Sea_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Tutorial: return StartTutorial();
    case Step::Game: return StartGame();
    case Step::Done: return EndGame();
  }
}

// --- One jellyfish to learn on ---

void Sea_Stage_1::StartTutorial() {
  Play("narr_safe_42");
  isPlayNarr42 = true;
  After(0.5f, [this] {
    _tutoFish->In(false, true);
    After(0.4f, [this] {
      _netInput->SetEnabled(true);
      // The place OnRelease glides back to, so it must be read before the first press.
      _netStartPos = _netInput->Position();
      _tutorial->Show(Then([this] { _handGuide->Play(0); }));
    });
  });
}

void Sea_Stage_1::CatchTutorialFish() {
  // Hit switches the collider off, so the next frame's CatchAll can't catch the same jellyfish
  // again.
  _tutoFish->Hit();
  const Ref<Skeleton> copy = FlyingCopy(_tutoFish, _tutoFish->Position());
  Tween::Scale(copy, 0, 0.5f).Ease(Ease::InBack).Delay(0.2f).OnComplete(Then([this, copy] {
    FinishTutorial();
    copy->Destroy();
    // Home is set back before the touch is dropped, so that a release started from here already
    // glides to the right place.
    _netStartPos = _netStartPosTempTutoaial;
    InputManager::Instance().InputRelease();
    _netInput->SetEnabled(false);
    _handGuide->Pause();
    _tutorial->Hide(Then(&Sea_Stage_1::StartStep, Step::Game));
  }));
}

// --- Twenty jellyfish ---

// After the jellyfish to learn on, the banner comes at once, even while Mabu still speaks.
void Sea_Stage_1::StartGame() {
  const Action bringGauge = Then([this] { _gauge->In(kGoal, Then(&Sea_Stage_1::ArmNet)); });
  // In the tutorial the line has been started already; without it the line is spoken here and the
  // banner waits for its end.
  if (isPlayNarr42) return ShowReadyGo(bringGauge);
  Play("narr_safe_42", Then(&Sea_Stage_1::ShowReadyGo, bringGauge));
}

void Sea_Stage_1::ArmNet() {
  _netInput->SetEnabled(true);
  _netStartPos = _netInput->Position();
  StartRoutine(RunRoutine());
}

// Looks twice a second and ends by itself once the step is no longer Game. With 12 jellyfish, 8
// ready means 4 are up, and 8 > 7 lets one more rise; at 7 ready, five are up and none does. Given
// at least five jellyfish, passing the test also means there is one to draw.
Routine Sea_Stage_1::RunRoutine() {
  int spawned = 0;
  while (InStep(Step::Game)) {
    std::vector<Ref<Sea_Stage_1_JellyFish>> ready;
    for (const auto& fish : _fish) {
      if (fish->isResponeReady) ready.push_back(fish);
    }
    // Fewer than five are up: one more rises, drawn from those that are down.
    if (std::ssize(ready) > std::ssize(_fish) - kUpAtOnce) {
      // The remainder is 5 for the 6th, 12th and 18th to rise, and those are bosses.
      Util::OneOf(ready)->In(spawned % kBossEvery == kBossEvery - 1, false);
      ++spawned;
    }
    co_await Wait::Seconds(kSpawnGap);
  }
}

// --- The net ---

void Sea_Stage_1::OnPress() {
  if (InStep(Step::Tutorial)) _handGuide->Pause();
  isCheckCollision = true;
  // While held, the handle leads and the net follows; still tied to the bone, it would be pulled
  // back to the net it is meant to steer. Killing the tween stops a glide home left from an
  // earlier release.
  _netInput->Get<BoneFollower>()->SetEnabled(false);
  Tween::Kill(_netInput);
}

void Sea_Stage_1::OnRelease() {
  if (InStep(Step::Tutorial)) _handGuide->Play(kNextHint);
  isCheckCollision = false;
  // The glide starts from where the net really is, which need not be where the finger let go.
  _netInput->Move(_netBone.WorldPosition());
  // OnFrame no longer steers after the release, so each tween update does. The handle is tied to
  // the bone again only at the end, or the two would pull at each other.
  Tween::Move(_netInput, _netStartPos, 0.2f).Linear().OnUpdate(Then(&Sea_Stage_1::FollowNet)).OnComplete(Then([this] {
    FollowNet();
    _netInput->Get<BoneFollower>()->SetEnabled(true);
  }));
}

// The hand on the handle is always that far below the hoop, which is where the finger is.
void Sea_Stage_1::FollowNet() {
  const Vec3 target = _netInput->LocalPosition();
  // A handle at local (1, 0.5) puts the hand at (1, -1.8).
  ikTargetBone.SetLocalPosition({target.x, target.y - kNetReach});
}

void Sea_Stage_1::OnFrame() {
  if (!isCheckCollision) return;
  FollowNet();
  CatchAll();
}

// One sweep can catch several jellyfish in the same frame, and each is counted on its own.
void Sea_Stage_1::CatchAll() {
  const Ref<Collider> net = _netInput->TouchCollider();
  for (const auto& fish : _fish) {
    if (fish->IsCatchable() && Util::IsIntersects(net, fish->collider)) Catch(fish);
  }
  if (_tutoFish && _tutoFish->IsCatchable() && Util::IsIntersects(net, _tutoFish->collider)) CatchTutorialFish();
}

void Sea_Stage_1::Catch(const Ref<Sea_Stage_1_JellyFish>& fish) {
  fish->Hit();
  // The delayed steps below use this copy, because _hitCount may have gone up again by the time
  // the gauge is filled.
  const int count = ++_hitCount;
  // Equality, not "at least", so that the step is asked for at one count only.
  if (count == kGoal) StartStep(Step::Done);
  if (count % 5 == 0) Play("drowning_2_mabu_catch");

  const Ref<Skeleton> copy = FlyingCopy(fish, _netInput->Position());
  After(0.2f, [this, copy, count] {
    UISetter::SetOrder(copy, kCopyOrder);
    UISetter::ObjectJump(copy, _gauge->icon->Position());
    Tween::Scale(copy, 0.3f, 0.35f).Linear().OnComplete(Then([this, copy, count] {
      UISetter::Ggulung(_gauge->icon);
      _gauge->SetCount(static_cast<float>(count));
      copy->Destroy();
    }));
  });
}

// It pops up out of the net with a sparkle.
Ref<Skeleton> Sea_Stage_1::FlyingCopy(const Ref<Sea_Stage_1_JellyFish>& fish, Vec3 from) {
  const Ref<Skeleton> copy = InstantiateAt(_fishPrefab, from, this);
  copy->SetActive(true);
  UISetter::SetSkin(copy, fish->Skin());
  Spawn(kCatchSparkle, copy->Position() + kSparkleAbove);
  Tween::LocalMoveY(copy, 0.5f, 0.2f).Relative().Ease(Ease::OutBack);
  Tween::ScaleX(copy, 1, 0.2f).From(0.5f).Ease(Ease::OutBack);
  return copy;
}

// Called by a jellyfish as it attacks. The net is taken away whatever the step, but the shock and
// the recovery belong to the game step.
void Sea_Stage_1::MabuHit() {
  InputManager::Instance().InputRelease();
  _netInput->SetEnabled(false);
  if (!InStep(Step::Game)) return;
  Play("drowning_2_mabu_shock");
  const Ref<Object> sea = Find("BG");
  Tween::PunchPosition(sea, {0.1f, 0.1f}, 2, 10, 1).Linear();
  mabu->Loop("hit");
  After(kStunned, [this, sea] {
    // Looked at again after the 1.5 seconds, because the net must stay off if the game has ended
    // meanwhile.
    if (InStep(Step::Game)) _netInput->SetEnabled(true);
    mabu->Loop("idle");
    // The shake is stopped before the sea is put back at zero, or it could move it off again.
    Tween::Kill(sea);
    sea->SetLocalPosition({});
  });
}

// --- The rescue ---

void Sea_Stage_1::EndGame() {
  InputManager::Instance().InputRelease();
  _netInput->SetEnabled(false);
  for (const auto& fish : _fish) fish->Clear();
  // The exits follow one another: a second's wait, the gauge, Mabu, and then the rescue scene.
  After(1, [this] {
    _gauge->Out(Later(0.2f, [this] {
      Play("drowning_2_mabu_out");
      UISetter::ObjectOut(mabu, -10, kVertical, 0.6f).OnComplete(Later(0.5f, &Sea_Stage_1::Rescue));
    }));
  });
}

void Sea_Stage_1::Rescue() {
  _rescue->SetActive(true);
  _rescueChar->SetActive(true);
  // The friend is tied to the bone of the same name, so moving Mabu alone carries both.
  Util::AttachToBone(_rescueMabu, _charName, _rescueChar, false, true, true);
  // The flight sets the end of the stage: 2 seconds up and 0.5 more, however long the sounds below
  // last.
  Tween::Move(_rescueMabu, kRescueSky, 2).Ease(_animationCurve).OnComplete(Later(0.5f, &GameStage::Clear));
  After(0.15f, [this] {
    PlayAll({"drowning_2_mabu_water_out", "drowning_2_mabu_fun"});
    Spawn(kRescueSplash, _rescueSplash->Position() + kSplashHeight);
    _waitingChar->Parent()->SetActive(false);  // now in Mabu's arms
    _rescueSplash->SetActive(true);
    _rescueSplash->Play("rescue").OnComplete(Then([this] { _rescueSplash->SetActive(false); }));
    After(0.8f, [this] { PlayAll({"drowning_2_mabu_fly_out", "narr_fire_21"}); });
  });
}

void Sea_Stage_1::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("mabu", mabu);
  fields("fishPrefab", _fishPrefab);
  fields("rescue", _rescue);
  fields("animationCurve", _animationCurve);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
