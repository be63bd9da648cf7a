/*
 * Sets up the burning room and hands the work from step to step. Init looks up the stage's
 * objects, starts the child's repeated cries and, a second later, enters the first step. StartStep
 * then calls the one method that opens the given step, and does nothing when EnterStep refuses it.
 */
#include "game/chapters/fire/fire_stage_1.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kAfraidInterval = 10;

}  // namespace

void Fire_Stage_1::Init() {
  Play("bgm_fire_02");
  RunSoundRoutine();
  _character = ShowChild("Scale/Char/{0}");
  _character->onEvent.Add(Then(&Self::HandleEvent));
  _extinguisherPopup = Find<GamePopup>("ExtinguisherPopup");
  _extinguisherPin = _extinguisherPopup->popupBack->Find<TouchDragObject>("Handle/Pin");
  _extinguisher = Find<Skeleton>("Scale/Extinguisher");
  _carryBone = _extinguisher->FindBone("carry");
  _nozzleBone = _extinguisher->FindBone("nozzle");
  _nozzle = _extinguisher->Find<TouchDragObject>("Nozzle");
  _towelPopup = Find<GamePopup>("TowelPopup");
  _hand = Find<InOutObject>("Hand");
  _bottle = _hand->Find<Skeleton>("Bottle");
  _towel = _hand->Find<Skeleton>("Towel");
  _bottlePaw = _towelPopup->popupBack->Find("Paw");
  _bottleGrip = _bottle->FindBone("grip");
  _ruwa = _hand->Find<Skeleton>("Ruwa");
  // Ruwa's place minus the towel's, so adding it to the towel's place gives hers: a towel at x 2
  // and Ruwa at x 5 give 3.
  _ruwaToTowel = _ruwa->Position() - _towel->Position();
  _quiz = Find<BubbleQuiz>("Bubble");
  After(1, &Self::StartStep, Step::Pin);
}

void Fire_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Pin: return ShowExtinguisher();
    case Step::Spray: return BringExtinguisher();
    case Step::WetTowel: return ShowTowelPopup();
    case Step::TowelOn: return OfferTowel();
    case Step::WayOut: return WidenView();
  }
}

// Until the towel is on, when its clock is stopped for good. A cry that comes while someone speaks waits for quiet.
void Fire_Stage_1::RunSoundRoutine() {
  Play("fire_2_{0}_afraid");
  // Each call sets one timer for the next, so cries are due at 0, 10 and 20 seconds; the handle is
  // kept to stop them.
  _runSoundTween = Tween::Timer(this, kAfraidInterval, Then(&Self::RunSoundRoutine));
}

void Fire_Stage_1::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handGuideDrag", _handGuideDrag);
  fields("handGuideTouch", _handGuideTouch);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
