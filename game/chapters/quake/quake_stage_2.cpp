/*
 * Sets up the way down through the building and drives it from flags. Init finds the parts and
 * starts Step::Walk a second later; OnFrame then steers or charges and OnFixedStep moves the
 * child, each only while its flag is set. ShowRunning turns the state of the child and Mum into
 * matching animations.
 */
#include "game/chapters/quake/quake_stage_2.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {

void Quake_Stage_2::Init() {
  BringOnChild("Map/Char/{0}");
  _charCollider = _character->Get<BoxCollider>();
  _charParticle = _character->Find("06_mini_tail");
  _mum = _character->Find<Skeleton>("Mum");
  // The two maps take turns by the number of entries: 4 shows "Map/0", 5 shows "Map/1".
  _map = Find(Format("Map/{0}", GameData::Instance().GetGameEnter() % 2));
  _map->SetActive(true);
  _startPos = _map->Find("Start")->Position();
  _dest = _map->Find<Collider>("Dest");
  PulseLight();
  _character->SetY(_startPos.y);
  SetCameraPosition();
  FollowChild();
  FlashWhite();
  WearShield();
  ShowRunning(false);  // hand in hand with Mum from the first moment, one hand keeping its cover on
  FindLift();
  _ping = Find<Skeleton>("Map/Next/Ping");
  _pingFront = _ping->Find<Skeleton>("Front");
  _pingCollider = _ping->Get<Collider>();
  // The figure in the chute is found by the child's own name. WearShield would take an empty
  // reference to mean the child itself.
  WearShield(_ping->Find<Skeleton>(_character->Name()));  // it keeps its cover on in the chute
  PlayAll({"bgm_quake_02", "narr_safe_119"});
  _handGuideAllSide->Play(0);
  After(1, &Quake_Stage_2::StartStep, Step::Walk);
}

void Quake_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Walk: return WalkIn();
    case Step::Door: return GoToLanding();
    case Step::Chute: return UnfoldChute();
  }
}

void Quake_Stage_2::OnFrame() {
  if (InStep(Step::Walk)) {
    _handGuideAllSide->SetPosition(_character->Position() + Vec3{0, 0.2f});
    if (_isMovePossible) Steer();
  }
  // Not tied to a step: the flag alone decides.
  if (_isAttackPossible) Charge();
}

void Quake_Stage_2::OnFixedStep() {
  if (_isMove) Walk();
}

void Quake_Stage_2::PulseLight() {
  constexpr float kLowestIntensity = 0.78f;
  // The veil is clear at full light, so it swings between 1 - 0.78 = 0.22 and 0.
  Tween::Fade(light, 0, 1).From(1 - kLowestIntensity).Yoyo();
}

void Quake_Stage_2::ShowRunning(bool running) {
  _running = running;
  // Sheltering comes before the standing poses, and _mumNear counts only while Mum stands still.
  // The flags are read at the call, so a change to one of them shows only with the next call.
  if (_led && _sheltering) {
    _character->Loop(running ? "10_quake/led_crouch_walk" : "10_quake/led_crouch");
    _mum->Loop(running ? "lead_crouch_walk" : "lead_crouch");
  } else if (_led) {
    _character->Loop(running ? "10_quake/led_walk" : "10_quake/led_idle");
    _mum->Loop(running ? "lead_walk" : _mumNear ? "lead_near" : "lead_idle");
  } else {
    _character->Loop(running ? "10_quake/hold_walk" : "10_quake/hold_idle");
  }
  UISetter::SetParticleEmission(_charParticle, running);
}

void Quake_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("light", light);
  fields("handGuideTouch", _handGuideTouch);
  fields("handGuideAllSide", _handGuideAllSide);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
