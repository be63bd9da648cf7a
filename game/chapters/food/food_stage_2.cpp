/*
 * Runs the fight in three steps: Vuvu flies in and may have a tutorial, then shoots a wave of
 * germs, then their king. Taps reach OnPress, which Fire turns into a bubble, and OnBulletArrived
 * decides by the current step what that bubble can hit. Germs and king report their blows to
 * OnDamage. _isPossibleFire opens and closes the shooting around each phase, and _isDamage keeps
 * one injury from overlapping another.
 */
#include "game/chapters/food/food_stage_2.h"

#include <utility>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {
namespace {

constexpr std::string_view kIdle = "06_food/idle";
constexpr int kShotsBetweenShouts = 5;
constexpr Vec3 kVuvusChest{0, 1};

}  // namespace

void Food_Stage_2::Init() {
  Play("bgm_poison_02");
  _vuvu = Find<Skeleton>("Zoom/VuvuRoot/Vuvu");
  _bulletRoot = Find("BulletRoot");
  _targetArea = Find<UserInput>("TargetArea");
  _monsters = Find("Monster")->GetAllInChildren<Food_Stage_2_Monster>(Search::All);
  _tutorialMonster = Find<Food_Stage_2_Monster>("TutorialMonster");
  _boss = Find<Food_Stage_2_Boss>("King");
  _handGuideTouch = _handGuide->Child(0);
  After(1, &Food_Stage_2::StartStep, Step::Arrive);
}

void Food_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Arrive: return FlyIn();
    case Step::Wave: return AnnounceWave();
    case Step::Boss: return MakeRoomForKing();
  }
}

// --- Arrival and tutorial ---

void Food_Stage_2::FlyIn() {
  PlayAll({"poison_6_vuvu_fly", "poison_6_vuvu_in"});
  Tween::LocalMove(_vuvu, {}, 1.3f).Ease(Ease::InCubic).OnComplete(Then(&Food_Stage_2::Land));
}

void Food_Stage_2::Land() {
  _vuvu->Loop(kIdle);
  After(0.2f, [this] { IsTutorialDone() ? StartStep(Step::Wave) : StartTutorial(); });
}

void Food_Stage_2::StartTutorial() {
  // AnnounceWave reads this, so that the same line is not spoken a second time after the tutorial.
  _isNarr83 = true;
  Play("narr_safe_83");
  _tutorialMonster->TutorialMove(4.53f, Then([this] { _tutorial->Show(Then(&Food_Stage_2::AllowTutorialShot)); }));
}

void Food_Stage_2::AllowTutorialShot() {
  _isPossibleFire = true;
  // In the tutorial the germ itself takes the tap; the target area is hooked up only in
  // AnnounceWave.
  _tutorialMonster->Get<UserInput>()->onPress.Add(Then(&Food_Stage_2::OnPress));
  _handGuide->SetPosition(_tutorialMonster->Position());
  _handGuide->Play(0);
}

// Reached by any bubble that arrives in the first step, without a collision test, so the tutorial
// shot cannot miss.
void Food_Stage_2::FinishTutorialShot() {
  Play("poison_6_gun_hit");
  Burst(_tutorialMonster);
  CloseTutorial(_tutorial);
  After(2, &Food_Stage_2::StartStep, Step::Wave);
}

// --- The wave ---

void Food_Stage_2::AnnounceWave() {
  // Taps arrive from here on, but OnPress ignores them until StartWave sets _isPossibleFire.
  _targetArea->onPress.Add(Then(&Food_Stage_2::OnPress));
  _fireCnt = 0;
  // The gauge is given the number of germs as its full value, so each burst is worth one point.
  const Action bringGauge =
      Then([this] { _gauge->In(static_cast<float>(MonsterCount()), Then(&Food_Stage_2::StartWave)); });
  if (_isNarr83) {
    ShowReadyGo(bringGauge);
  } else {
    Play("narr_safe_83", Then(&Food_Stage_2::ShowReadyGo, bringGauge));
  }
}

void Food_Stage_2::StartWave() {
  _isPossibleFire = true;
  StartRoutine(RunRoutine());
  _handGuideTarget = FirstLiveMonster();
}

Routine Food_Stage_2::RunRoutine() {
  const std::vector<int> order = Util::GeneratorRandomNumber(0, MonsterCount(), MonsterCount());
  for (const int index : order) {
    Play("poison_6_slime_in");
    // A germ's callback carries no argument, so attack_02 is bound to false here.
    _monsters[index]->Ready(Then(&Food_Stage_2::OnDamage, false));
    const float gap = Util::OneOf({0.7f, 1.f, 1.5f});
    co_await Wait::Seconds(gap);
  }
}

// A bubble that bursts two germs at once is one hit.
void Food_Stage_2::HitBacteria(const Ref<Collider>& bullet) {
  bool hit = false;
  for (const auto& monster : _monsters) {
    if (!monster->IsLive() || !Util::IsIntersects(bullet, monster->collider)) continue;
    // exchange returns the old value, so only the first germ this bubble bursts plays the hit
    // sound, while each one still scores.
    if (!std::exchange(hit, true)) Play("poison_6_gun_hit");
    Burst(monster);
    _gauge->Score(static_cast<float>(++_clearCnt));
    // Compared with the whole wave, not with the germs now on screen: clearing the screen while
    // others are still waiting to come in does not end the step. A burst germ is no longer live
    // and cannot be counted twice.
    if (_clearCnt < MonsterCount()) continue;
    _handGuide->Pause();
    _isPossibleFire = false;
    After(1, [this] { _gauge->Out(Then(&Food_Stage_2::StartStep, Step::Boss)); });
  }
}

void Food_Stage_2::OnLateFrame() {
  if (!InStep(Step::Wave) || !_handGuideTouch->IsActiveSelf()) return;
  // A hit germ stays active until its animation has ended, so the hand moves on when the germ
  // vanishes, not when it is hit. With no live germ left, the hand stays where it is.
  if (!_handGuideTarget || !_handGuideTarget->IsActiveSelf()) _handGuideTarget = FirstLiveMonster();
  if (_handGuideTarget) _handGuide->SetPosition(_handGuideTarget->Position());
}

// Each germ bursts with its own sound, and germs that burst in the same frame with one.
void Food_Stage_2::Burst(const Ref<Food_Stage_2_Monster>& monster) {
  if (!monster->IsLive()) return;
  // The old frame is compared with the current one: of two germs bursting in frame 120, the first
  // finds an earlier number and sounds, the second finds 120 and is silent.
  if (std::exchange(_burstAt, Time::Frame()) != Time::Frame()) Play("poison_6_slime_die");
  monster->Hit();
}

// Goes by the order of _monsters, which need not be the order in the queue. Null when none is
// live, so callers must check.
Ref<Food_Stage_2_Monster> Food_Stage_2::FirstLiveMonster() const {
  for (const auto& monster : _monsters) {
    if (monster->IsLive()) return monster;
  }
  return nullptr;
}

// --- Shooting and being hit ---

void Food_Stage_2::OnPress() {
  if (!_isPossibleFire) return;
  Fire(InputManager::Instance().GetInputWorldPosition2d());
  if (_isBossStage) _handGuide->Play(kNextHint);
}

void Food_Stage_2::Fire(Vec2 pos) {
  // Limits the rate of fire: the attack animation has to give way to idle before the next shot,
  // and Vuvu cannot shoot while a hurt or jump animation plays.
  if (_vuvu->AnimationName() != kIdle) return;
  // _fireCnt still holds the shots before this one, so the shout comes with the 6th, 11th and 16th
  // shot of a phase.
  if (_fireCnt > 0 && _fireCnt % kShotsBetweenShouts == 0) Play("poison_6_vuvu_attack");
  Play("poison_6_gun_shot");
  _vuvu->SetTurn(pos.x >= 0 ? 0 : 180);
  // The tutorial allows a single shot. This comes after the idle check, so a tap that was refused
  // does not use it up.
  if (InStep(Step::Arrive)) {
    _isPossibleFire = false;
    _tutorialMonster->Get<UserInput>()->SetEnabled(false);
  }
  PlayThenLoop(_vuvu, "06_food/attack", kIdle);
  ++_fireCnt;

  const Ref<BezierMissile> bullet =
      InstantiateAt(_bulletPefab, _bulletStartPos->Position() + Vec3{0, 0.1f}, _bulletRoot);
  bullet->curveLeft = CurvesLeft(pos);
  bullet->Launch(pos, Then(&Food_Stage_2::OnBulletArrived, bullet));
}

// Whichever side makes the arc bow upwards.
bool Food_Stage_2::CurvesLeft(Vec2 pos) const {
  // Read after Fire has turned Vuvu. With the muzzle at (1, 1), a tap at (0.5, 0) is below it and
  // gives true, for x is not negative; a tap at (0.5, 2) is above it and gives false, for it lies
  // left of the muzzle.
  const Vec3 muzzle = _bulletStartPos->Position();
  if (pos.y <= muzzle.y) return pos.x >= 0;
  return pos.x >= 0 ? pos.x >= muzzle.x : pos.x > muzzle.x;
}

void Food_Stage_2::OnBulletArrived(const Ref<BezierMissile>& bullet) {
  const bool isBig = bullet->Child(0)->Name() == "Big";
  // Still usable after ShowImpact, which destroys the bubble only when its fade ends, half a
  // second later.
  const Ref<Collider> reach = bullet->Get<BoxCollider>();
  ShowImpact(bullet, isBig);
  if (InStep(Step::Arrive)) {
    FinishTutorialShot();
  } else if (InStep(Step::Wave)) {
    HitBacteria(reach);
  } else if (_isBossStage && Util::IsIntersects(reach, _boss->collider)) {
    Play("poison_6_gun_hit");
    _boss->Hit(isBig, Then(&Food_Stage_2::OnBossDefeated));
  }
}

void Food_Stage_2::ShowImpact(const Ref<BezierMissile>& bullet, bool isBig) {
  // Hides only the bubble's own picture; the object must live on, since the impact is its child.
  bullet->Get<SpriteRenderer>()->SetEnabled(false);
  bullet->SetRotation(0);
  UISetter::SetParticleEmission(bullet->Child(1), false);

  const auto impact = bullet->Child(0)->Get<SpriteRenderer>();
  impact->SetActive(true);
  impact->SetRotation(static_cast<float>(Random::Range(0, 360)));
  Tween::Scale(impact, 1, 0.1f).From(0.3f);
  Tween::Fade(impact, 0, 0.2f).Delay(0.3f).OnComplete(Then([bullet] { bullet->Destroy(); }));
  Spawn(isBig ? kBigHit : kSmallHit, impact->Position());
}

void Food_Stage_2::OnDamage(bool attack_02) {
  // Blows that land while Vuvu is still hurt are dropped, not queued. Each path below has to clear
  // _isDamage at its end, or Vuvu could not be hurt again.
  if (std::exchange(_isDamage, true)) return;
  Play("poison_6_vuvu_scream");
  _vuvu->ClearTrack();
  _isBossStage ? TakeKingsBlow(attack_02) : TakeSpit();
}

void Food_Stage_2::TakeKingsBlow(bool attack_02) {
  for (const auto& bullet : _bulletRoot->GetAllInChildren<BezierMissile>()) bullet->Destroy();
  const Action recover = Then([this] { _isDamage = false; });
  if (attack_02) {
    Spawn(kStinkCloud, _vuvu->Position() + kVuvusChest);
    PlayThenLoop(_vuvu, "06_food/hit_02", kIdle, recover);
    return;
  }
  Play("poison_7_boss_03");
  Spawn(kSlimeBall, _boss->Position() + Vec3{-7.5f, 2.2f});
  // The animation runs twice, and Vuvu recovers only after the second run.
  _vuvu->Play("06_food/hit_01").OnComplete(Then([this, recover] {
    PlayThenLoop(_vuvu, "06_food/hit_01", kIdle, recover);
  }));
}

void Food_Stage_2::TakeSpit() {
  Spawn(kSpit, _vuvu->Position() + kVuvusChest);
  PlayThenLoop(_vuvu, "06_food/ouch", kIdle,
               Then([this] { UISetter::DoBlinkSpine(_vuvu, 1, 0, 0.2f, 6, Then([this] { _isDamage = false; })); }));
}

// --- The king ---

void Food_Stage_2::MakeRoomForKing() {
  PlayAll({"bgm_poison_boss", "poison_7_boss_warn", "poison_7_vuvu_ready", "poison_7_step_back"});
  _vuvu->SetTurn(0);
  Tween::Scale(Find("Zoom"), 1, 0.5f);
  Tween::LocalJump(_vuvu, {1.66f, -0.31f}, 1, 0.5f);
  _vuvu->Play("06_food/back").OnComplete(Then(&Food_Stage_2::BringKing));
}

void Food_Stage_2::BringKing() {
  Tween::LocalJump(_vuvu, {3.74f, -0.31f}, 1, 0.5f);
  PlayThenLoop(_vuvu, "06_food/back", kIdle);
  PlayAll({"poison_7_boss_in", "poison_7_boss_01"});
  // OnDamage is passed without a bound argument here, as the king says himself which attack it
  // was.
  _boss->Ready(Then(&Food_Stage_2::StartBossFight), Then(&Food_Stage_2::OnDamage));
}

void Food_Stage_2::StartBossFight() {
  Play("poison_7_boss");
  _targetArea->SetPosition({7.8f, 0});
  _isBossStage = true;
  _fireCnt = 0;
  // Clears a hurt state left over from the wave, which would make OnDamage drop the king's first
  // blow.
  _isDamage = false;
  _isPossibleFire = true;
  _handGuide->Play(0);
  _handGuide->SetParent(this);
  // Set once, since OnLateFrame moves the hand only during the wave.
  _handGuide->SetPosition(_boss->Position() + Vec3{0, 2});
}

void Food_Stage_2::OnBossDefeated() {
  constexpr float kCollapseSeconds = 2.833f;
  _handGuide->Pause();
  _isPossibleFire = false;
  Stop("poison_7_boss");
  After(kCollapseSeconds, &Food_Stage_2::Rejoice);
}

void Food_Stage_2::Rejoice() {
  _vuvu->ClearTrack();
  _vuvu->Loop("06_food/joy");
  Play("poison_7_vuvu_joy", Playing("narr_safe_84", Later(0.2f, &GameStage::Clear)));
}

void Food_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("tutorial", _tutorial);
  fields("bulletStartPos", _bulletStartPos);
  fields("bulletPefab", _bulletPefab);
}

}  // namespace Game::Wardling::Scripts::_06_Food
