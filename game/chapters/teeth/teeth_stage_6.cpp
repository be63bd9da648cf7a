#include "game/chapters/teeth/teeth_stage_6.h"

#include <algorithm>
#include <array>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr std::array kSlideIntervals{1.5f, 2.f, 2.5f};
constexpr int kTutorialPose = 2;
constexpr int kMiddleLane = 1;
constexpr int kTutorialOrder = 13;
constexpr int kFinishOrder = 7;
constexpr int kPoses = 3;  // unsafe ones, numbered from 1
constexpr Vec3 kFinishView{-1.3f, 0.75f};
constexpr float kFinishZoom = 1.15f;
constexpr float kFinishZoomSeconds = 1.6f;  // a slow, even move in, while the confetti falls
// The queue: from the ladder's rung up onto the top, then the next one runs in over the grass from past the left edge
// of the widest screen to the foot of the ladder, and climbs on up to the rung.
constexpr Vec3 kOntoTheTop{-0.07f, 1.35f};
constexpr Vec3 kFootOnTheGround{0, -2.03f};
constexpr float kOffTheLeft = -8.4f;
constexpr float kRunInSpeed = 8;  // at the foot well before the next one sets off
constexpr float kUpSeconds = 0.5f;
// At the end: the one at the top steps back to the ladder's end of the deck, the chosen child comes up by the chute.
constexpr Vec3 kAside{-0.3f, 0.05f};
constexpr Vec3 kBesideTheChute{1.03f, 0.34f};
constexpr float kAsideSeconds = 0.15f;
constexpr float kAcrossSeconds = 0.3f;
constexpr float kLastClimbSeconds = 0.4f;   // from the rung
constexpr float kWholeClimbSeconds = 0.7f;  // from the foot
constexpr float kChosenChildsTurn = 1;      // after the last tap
constexpr float kClimbSeconds = 0.8f;
constexpr float kClimberScale = 0.45f;
constexpr float kWaitingScale = 0.4f;

}  // namespace

void Teeth_Stage_6::Init() {
  _characters = Find("CharData")->GetAllInChildren<Teeth_Stage_6_Character>(Search::All);
  Util::ShuffleArray(_characters, _draws);
  // The chosen child comes down first, in the tutorial, so it takes the last turn of each round.
  std::stable_partition(_characters.begin(), _characters.end(),
                        [this](const auto& character) { return character->Name() != _charName; });
  _waiting = Find<Skeleton>("BG/Waiting");
  _climber = Find<Skeleton>("BG/Climber");
  _waitingPlace = _waiting->LocalPosition();
  _climberPlace = _climber->LocalPosition();
  _waiting->SetSkin(NameInTurn(0));
  _climber->SetSkin(NameInTurn(1));
  const Ref<Object> lanes = Find("StartPos");
  for (int lane = 0; lane < 3; ++lane) _starPos.push_back(lanes->Child(lane));
  _charRoot = Find("CharRoot");
  After(1, &Self::StartStep, IsTutorialDone(kTutorial) ? Step::Game : Step::Tutorial);
}

void Teeth_Stage_6::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Tutorial: return StartTutorial();
    case Step::Game: return StartGame();
    case Step::Finish: return Finish();
  }
}

Ref<Teeth_Stage_6_Character> Teeth_Stage_6::Copy(const Ref<Teeth_Stage_6_Character>& original) {
  const Ref<Teeth_Stage_6_Character> copy = Instantiate(original, _charRoot);
  copy->asker = this;
  copy->draws = &_draws;
  copy->SetActive(true);
  return copy;
}

// Where a child starts, in the frame of the copies.
Vec3 Teeth_Stage_6::LaneTop(int lane) const { return _charRoot->ToLocal(_starPos[lane]->Position()); }

// --- The tutorial: the first child waits on the slide until it is tapped ---

// The first child comes down as the game is explained: its cry and its joy at the tap wait for the line's end.
void Teeth_Stage_6::StartTutorial() {
  Play("narr_safe_26");
  isStartPlayNarr = true;
  After(0, [this] {
    const auto character = Copy(Find<Teeth_Stage_6_Character>(ForChild("CharData/{0}")));
    character->TutorialCreate(LaneTop(kMiddleLane), kTutorialPose, kTutorialOrder, Then(&Self::ShowTutorial, character),
                              Then(&Self::StartStep, Step::Game));
    character->calback = Then(&Self::PressCharacter);
  });
}

void Teeth_Stage_6::ShowTutorial(const Ref<Teeth_Stage_6_Character>& character) {
  const auto input = character->Get<UserInput>();
  input->SetEnabled(false);
  _tutorial->Find("Root/Mask/Mask")->SetPosition(input->TouchCollider()->Center());
  _tutorial->Show(Then([this, input] {
    _handGuide->SetPosition(input->TouchCollider()->Center());
    _handGuide->Play(0);
    input->SetEnabled(true);
  }));
}

// --- The game ---

void Teeth_Stage_6::StartGame() {
  const auto begin = [this] {
    ShowReadyGo(Then([this] { _gauge->In(static_cast<float>(MaxCnt), Then([this] { StartRoutine(RunRoutine()); })); }));
  };
  if (isStartPlayNarr) return begin();
  Play("narr_safe_26", Then(begin));
}

// No pose and no lane comes twice in a row; the templates take turns in their shuffled order.
Routine Teeth_Stage_6::RunRoutine() {
  int count = 0;
  int previousPose = -1;
  int pose = 1;
  int previousLane = -1;
  int lane = 0;
  while (_clearCnt < MaxCnt) {
    while (pose == previousPose) pose = _draws.Range(1, kPoses + 1);
    previousPose = pose;
    while (lane == previousLane) lane = _draws.Range(0, static_cast<int>(_starPos.size()));
    previousLane = lane;
    const auto character = Copy(_characters[count % _characters.size()]);
    character->Create(LaneTop(lane), pose, 7 - lane);
    character->calback = Then(&Self::PressCharacter);
    AdvanceQueue(NameInTurn(count + 1), NameInTurn(count + 2));
    ++count;
    _turn = count;
    co_await Wait::Seconds(Util::OneOf(kSlideIntervals, _draws));
  }
}

void Teeth_Stage_6::PressCharacter() {
  if (InStep(Step::Tutorial)) {
    _handGuide->Pause();
    _tutorial->Hide();
    FinishTutorial(kTutorial);
    return;
  }
  ++_clearCnt;
  UISetter::Ggulung(_gauge->icon);
  _gauge->SetCount(static_cast<float>(_clearCnt));
  if (_clearCnt == MaxCnt) StartStep(Step::Finish);
}

// --- The queue ---

std::string_view Teeth_Stage_6::NameInTurn(int turn) const {
  return _characters[static_cast<size_t>(turn) % _characters.size()]->Name();
}

// The one at the top has sat down on the chute: the climber comes up onto the top and turns to wave, and the next one
// climbs on from the foot of the ladder.
void Teeth_Stage_6::AdvanceQueue(std::string_view next, std::string_view after) {
  Tween::Kill(_waiting);
  Tween::Kill(_climber);
  _waiting->SetActive(false);
  _climber->SetSkin(next);
  ClimbOntoTheTop(kUpSeconds).OnComplete(Then([this, next = std::string(next), after = std::string(after)] {
    WaveFromTheTop(next);
    ClimbOnFromTheFoot(after);
  }));
}

void Teeth_Stage_6::ClimbOnFromTheFoot(std::string_view who) {
  StartRunningIn(who);
  const Vec3 foot = _climberPlace + kFootOnTheGround;
  Tween::SequenceOn(_climber)
      .Append(Tween::LocalMove(_climber, foot, RunSecondsToTheFoot()).Linear())
      .Call(Then([this] { _climber->Loop("climb"); }))
      .Append(Tween::LocalMove(_climber, _climberPlace, kClimbSeconds).Linear());
}

// From past the left edge of the widest screen, on the grass in front of the ladder.
void Teeth_Stage_6::StartRunningIn(std::string_view who) {
  Tween::Kill(_climber);
  _climber->SetSkin(who);
  _climber->SetScale(kClimberScale);
  _climber->SetLocalPosition({kOffTheLeft, _climberPlace.y + kFootOnTheGround.y});
  _climber->Loop("run");
}

float Teeth_Stage_6::RunSecondsToTheFoot() const {
  const Vec3 foot = _climberPlace + kFootOnTheGround;
  const Vec3 at = _climber->LocalPosition();
  return at.x >= foot.x ? 0 : Distance(at, foot) / kRunInSpeed;
}

// The climber goes on up from wherever it is onto the top in `climbSeconds`, growing to the size of the one waiting
// there; one still on the grass runs the rest of the way to the ladder first.
Tween Teeth_Stage_6::ClimbOntoTheTop(float climbSeconds) {
  const float run = RunSecondsToTheFoot();
  const Vec3 top = _climberPlace + kOntoTheTop;
  Tween::Kill(_climber);
  Tween::Scale(_climber, kWaitingScale, run + climbSeconds).Linear();
  if (run == 0) {
    _climber->Loop("climb");
    return Tween::LocalMove(_climber, top, climbSeconds).Linear();
  }
  _climber->Loop("run");
  return Tween::SequenceOn(_climber)
      .Append(Tween::LocalMove(_climber, _climberPlace + kFootOnTheGround, run).Linear())
      .Call(Then([this] { _climber->Loop("climb"); }))
      .Append(Tween::LocalMove(_climber, top, climbSeconds).Linear());
}

void Teeth_Stage_6::WaveFromTheTop(std::string_view who) {
  _waiting->SetSkin(who);
  _waiting->SetLocalPosition(_waitingPlace);
  _waiting->SetActive(true);
  _waiting->Loop("wave_top");
}

// --- The finish: the chosen child shows how it is done ---

// Those still on the chute sit properly and slide on. When the chosen child is the next but one, the one at the top
// steps aside to the ladder's end of the deck and stays there to watch, and the chosen child runs up to the ladder,
// climbs it and crosses the deck to the chute, where it sits down; then the next one runs in to the ladder.
void Teeth_Stage_6::Finish() {
  for (const auto& character : _charRoot->GetAllInChildren<Teeth_Stage_6_Character>()) character->Clear();
  const bool climbs = NameInTurn(_turn) != _charName && NameInTurn(_turn + 1) == _charName;
  // How long after its turn the chosen child still needs to get to the chute.
  const float late = climbs ? std::max(0.f, MakeRoomAtTheTop() - kChosenChildsTurn) : 0;
  After(kChosenChildsTurn, [this, climbs, late] {
    _gauge->Out();
    const auto character = Copy(Find<Teeth_Stage_6_Character>(ForChild("CharData/{0}")));
    character->ClearCreate(LaneTop(kMiddleLane), kFinishOrder, late, Then(&Self::Celebrate));
    if (climbs) {
      After(late, &Self::ClimbOnFromTheFoot, NameInTurn(_turn + 2));
    } else if (NameInTurn(_turn) == _charName) {
      AdvanceQueue(NameInTurn(_turn + 1), NameInTurn(_turn + 2));
    }
  });
}

// The chosen child is the next but one: the one coming up onto the top gets there first and steps aside, and the chosen
// child hurries to the ladder behind it, up it and across the deck to the chute. Gives the seconds until it is there.
float Teeth_Stage_6::MakeRoomAtTheTop() {
  const bool climbing = !_waiting->IsActiveSelf();
  Tween::Kill(_waiting);
  Tween::Kill(_climber);
  const auto stepAside = [this] {
    WaveFromTheTop(NameInTurn(_turn));
    Tween::LocalMove(_waiting, _waitingPlace + kAside, kAsideSeconds).Linear();
  };
  const auto upAndAcross = [this](float climbSeconds) {
    ClimbOntoTheTop(climbSeconds).OnComplete(Then([this] {
      _climber->Loop("wave_top");
      Tween::LocalMove(_climber, _waitingPlace + kBesideTheChute, kAcrossSeconds).Linear();
    }));
  };
  if (!climbing) {
    stepAside();
    const bool onTheLadder = RunSecondsToTheFoot() == 0;
    const float seconds = RunSecondsToTheFoot() + (onTheLadder ? kLastClimbSeconds : kWholeClimbSeconds);
    upAndAcross(onTheLadder ? kLastClimbSeconds : kWholeClimbSeconds);
    return seconds + kAcrossSeconds;
  }
  ClimbOntoTheTop(kAsideSeconds).OnComplete(Then([this, stepAside, upAndAcross] {
    stepAside();
    StartRunningIn(NameInTurn(_turn + 1));
    upAndAcross(kWholeClimbSeconds);
  }));
  const float runIn = (_climberPlace.x + kFootOnTheGround.x - kOffTheLeft) / kRunInSpeed;
  return kAsideSeconds + runIn + kWholeClimbSeconds + kAcrossSeconds;
}

void Teeth_Stage_6::Celebrate() {
  Tween::Move(this, kFinishView, kFinishZoomSeconds).Ease(Ease::InOutSine);
  Tween::Scale(this, kFinishZoom, kFinishZoomSeconds).Ease(Ease::InOutSine);
  Play("tooth_11_particle");
  Spawn(kFinishEffect);
  Play("tooth_11_{0}_finish", Playing("tooth_11_prise", Later(0.5f, &GameStage::Clear)));
}

void Teeth_Stage_6::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("tutorial", _tutorial);
  fields("MaxCnt", MaxCnt);
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
