/*
 * Runs the duel between Ruwa and the monster as a tug on one gauge. Callbacks chain the opening:
 * the monster rises, Ruwa flies in and speaks, the gauge comes in, and then taps count. A tap sets
 * the attack time, which OnFrame spends to fill the gauge; without it the gauge drains. A full
 * gauge ends the duel, and Ruwa's wave then puts out the monster and the burning building through
 * an event in its animation.
 */
#include "game/chapters/fire/fire_stage_3.h"

#include "game/common/game_scene.h"
#include "game/common/stage_kit.h"
#include "module/sound/sound_manager.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kMonsterHitScale = 0.8f;
constexpr float kBuildingFadeSeconds = 1.2f;

// One side of the fight: its sounds, and its animations while it attacks and while it is hit.
struct Side {
  // A side's hurt sound plays as the other takes the lead; its three attack sounds play while it
  // leads itself.
  std::string_view hurt, attack, attack_01, attack_02;
  std::string_view attacking, hit;
};
constexpr Side kRuwa{.hurt = "fire_9_ruwa_hurt",
                     .attack = "fire_9_ruwa_attack",
                     .attack_01 = "fire_9_ruwa_attack_01",
                     .attack_02 = "fire_9_ruwa_attack_02",
                     .attacking = "09_fire/attack",
                     .hit = "09_fire/hit"};
constexpr Side kMonster{.hurt = "fire_9_fire_hurt",
                        .attack = "fire_9_fire_attack",
                        .attack_01 = "fire_9_fire_attack_01",
                        .attack_02 = "fire_9_fire_attack_02",
                        .attacking = "attack",
                        .hit = "hit"};

}  // namespace

void Fire_Stage_3::Init() {
  PlayAll({"bgm_fire_04", "fire_9_fire"});
  _character = ShowChild();
  _ruwa = Find<Skeleton>("Ruwa");
  _monster = Find<Skeleton>("Monster");
  _monsterInput = _monster->Get<UserInput>();
  _monsterInput->onPress.Add(Then(&Self::OnPress));
  _monsterInput->onRelease.Add(Then(&Self::OnRelease));
  // Taps are refused until StartDuel, so none counts during the opening.
  _monsterInput->SetEnabled(false);
  _wave = Find<Skeleton>("Wave");
  After(1, &Self::StartStep, Step::Duel);
}

void Fire_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Duel: return RaiseMonster();
    // The wave is cast from the gauge's callback, once it has gone out.
    case Step::Finish: return _gauge->Out(Then(&Self::CastWave));
  }
}

void Fire_Stage_3::RaiseMonster() {
  PlayAll({"fire_9_fire_in", "fire_9_fire_fun"});
  After(0.2f, [this] { _monster->Find("18_mini_spread_burst")->SetActive(true); });
  Tween::Scale(_monster, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then(&Self::BringRuwa));
}

// The child's fright belongs to the monster's rise: if it has not begun by the time Ruwa answers the monster, it is
// left out.
void Fire_Stage_3::BringRuwa() {
  Sound::Say(_fright, ForChild("fire_9_{0}_scream"));
  PlayThenLoop(_character, "09_fire/surprise", "09_fire/idle_03");
  Play("op_hero_in");
  Tween::LocalMove(_ruwa, _ruwa->Get<InOutObject>()->destPos, 1)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&Self::ChallengeMonster));
}

void Fire_Stage_3::ChallengeMonster() {
  _ruwa->Loop("09_fire/idle");
  After(0.3f, [this] {
    _fright.DropCallbacks();
    // The duel waits for both the speech and the gauge's entrance, each starting the next.
    Speak(_ruwa, "narr_safe_113", "09_fire/talk", "09_fire/idle",
          Then([this] { _gauge->In(_MAX_TIME, Then(&Self::StartDuel)); }));
  });
}

void Fire_Stage_3::StartDuel() {
  _monsterInput->SetEnabled(true);
  // Until this is set OnFrame leaves the gauge and both fighters alone.
  _isAttackPossible = true;
  _handGuideTouch->Play(0.2f);
}

// A tap starts the attack's time anew; taps do not add up.
void Fire_Stage_3::OnPress() {
  _handGuideTouch->Pause();
  Play("fire_9_touch");
  Spawn(kTap, InputManager::Instance().GetInputWorldPosition());
  _attackTime = kAttackSeconds;
}

void Fire_Stage_3::OnRelease() { _handGuideTouch->Play(kNextHint); }

void Fire_Stage_3::OnFrame() {
  // Stands before the duel's test, so that it holds in the opening and the ending too.
  if (GetInParents<GameScene>()->isBackButton) SoundManager::Instance().StopAllEffect();
  if (!_isAttackPossible) return;
  // Time left at the start of a frame makes the whole frame Ruwa's: with 0.01 left and a frame of
  // 0.02, the gauge still gains 0.02.
  if (_attackTime > 0) {
    _attackTime -= Time::Delta();
    _gaugeTime += Time::Delta();
    Attack(true);
  } else {
    // Drops what the last attacking frame overspent, such as the -0.01 left from 0.01 less 0.02.
    _attackTime = 0;
    _gaugeTime -= Time::Delta();
    Attack(false);
  }
  // Clamped before it is drawn or tested. Draining stops at 0 and builds up no debt, so the next
  // tap shows at once, and the monster's lead never ends the duel.
  _gaugeTime = std::clamp(_gaugeTime, 0.f, _MAX_TIME);
  _gauge->SetGauge(_gaugeTime / _MAX_TIME);
  if (_gaugeTime < _MAX_TIME) return;
  // Attack, which otherwise silences the side that falls behind, does not run again after this
  // frame.
  for (const std::string_view key : {kRuwa.attack, kRuwa.attack_01, kRuwa.attack_02}) Stop(key);
  _handGuideTouch->Pause();
  // Cleared before the step changes, so the next frame returns early and the finish starts once.
  _isAttackPossible = false;
  _monsterInput->SetEnabled(false);
  _ruwaParticle->SetActive(false);
  _monsterParticle->SetActive(false);
  StartStep(Step::Finish);
}

// The side that is ahead attacks and the other is hit. Sounds and animations start only when the sides change.
void Fire_Stage_3::Attack(bool isRuwaAhead) {
  const Side& ahead = isRuwaAhead ? kRuwa : kMonster;
  const Side& behind = isRuwaAhead ? kMonster : kRuwa;
  for (const std::string_view key : {ahead.hurt, behind.attack, behind.attack_01, behind.attack_02}) Stop(key);
  // Asked for on every frame of the lead, so it can start again once it has ended.
  PlayUnlessPlaying(ahead.attack_02);
  const Ref<Skeleton>& attacker = isRuwaAhead ? _ruwa : _monster;
  // The attacker's animation still tells who led in the last frame. This must come before the
  // animations are set below, or the change of sides would go unnoticed and its sounds unplayed.
  if (attacker->AnimationName() != ahead.attacking) PlayAll({behind.hurt, ahead.attack, ahead.attack_01});
  UISetter::SetDifferentAnimation(_ruwa, isRuwaAhead ? kRuwa.attacking : kRuwa.hit, true);
  UISetter::SetDifferentAnimation(_monster, isRuwaAhead ? kMonster.hit : kMonster.attacking, true);
  _ruwaParticle->SetActive(isRuwaAhead);
  _monsterParticle->SetActive(!isRuwaAhead);
  _monster->SetScale(isRuwaAhead ? kMonsterHitScale : 1);
}

void Fire_Stage_3::CastWave() {
  PlayAll({"fire_9_ruwa_attack_03", "fire_9_ruwa_attack_wave"});
  PlayThenLoop(_ruwa, "09_fire/magic", "09_fire/idle");
  _wave->SetActive(true);
  // The wave's "die" event puts the fire out partway through its animation, without waiting for
  // the end, which merely hides the wave.
  _wave->onEvent.Add(Then(&Self::HandleEvent));
  _wave->Play("magic").OnComplete(Then([this] { _wave->SetActive(false); }));
}

void Fire_Stage_3::HandleEvent(const AnimationEvent& event) {
  if (event.name == "die") PutFireOut();
}

void Fire_Stage_3::PutFireOut() {
  Spawn(kWave, _wave->Position());
  Spawn(kCelebration);
  PlayAll({"fire_9_fire_die_01", "fire_9_fire_die_02"});
  Stop("fire_9_fire");
  UISetter::SetParticleEmission(_fullParticle, false);
  // A repeated event neither restarts the monster's death nor asks for a second clear.
  if (_monster->AnimationName() != "die") {
    _monster->Play("die").OnComplete(Then([this] {
      _monster->Find("14_mini_fly_up")->SetActive(true);
      ClearAfter(2);
    }));
  }
  const Ref<Object> building = Find("Building");
  for (const auto& skeleton : building->GetAllInChildren<Skeleton>()) {
    // The building's skeletons shrink to nothing in the same 1.2 seconds as its light fades, and
    // the last effect rises when the light is gone.
    Tween::Scale(skeleton, 0, kBuildingFadeSeconds);
  }
  Tween::Fade(building->Find<SpriteRenderer>("Light"), 0, kBuildingFadeSeconds).OnComplete(Then([building] {
    building->Find("12_mini_fly_up")->SetActive(true);
  }));
}

void Fire_Stage_3::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handGuideTouch", _handGuideTouch);
  fields("ruwaParticle", _ruwaParticle);
  fields("monsterParticle", _monsterParticle);
  fields("fullParticle", _fullParticle);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
