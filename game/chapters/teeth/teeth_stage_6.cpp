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
constexpr Vec3 kFinishView{-1.1f, 0.75f};
constexpr float kFinishZoom = 1.15f;
constexpr float kFinishZoomSeconds = 1.6f;  // a slow, even move in, while the confetti falls
// The queue: as one goes on up from the ladder's rung onto the top, the next one runs in over the grass from past the
// left edge of the widest screen to the foot of the ladder, and climbs it to the rung, one behind the other. It comes
// into sight from behind the bush at the left, never through an edge of the screen.
constexpr Vec3 kOntoTheTop{-0.07f, 1.35f};
constexpr Vec3 kFootOnTheGround{0, -2.03f};
constexpr float kOffTheLeft = -8.4f;
constexpr float kBehindTheBush = -6.6f;  // on the way in: from here to the bush's right end it hides the whole child
constexpr float kFadeSeconds = 0.1f;
// Each is at the top well before its turn, however soon the one before it goes.
constexpr float kRunInSpeed = 8;
constexpr float kClimbSpeed = 2.6f;
// At the end the one at the top stays up there to the last, watching by the front chute with both fists on its post,
// and those on the ladder climb down and cheer on the grass, one on each side of its foot, clear of the
// chosen child's chute.
constexpr int kWatchingLane = 0;
constexpr Vec3 kOnTheGrassLeft{-1, -0.15f};  // from the ladder's foot
constexpr Vec3 kOnTheGrassRight{0.95f, -0.15f};
// Where one stands on the deck, from the top of the chute it is to sit down on, so that its fists close over the post
// of that chute's wall; and how fast it walks there.
constexpr Vec3 kFromTheChute{-0.69f, 0.007f};
constexpr float kDeckWalkSpeed = 2;
constexpr float kAcrossSeconds = 0.3f;
constexpr float kHurrySpeed = 4.5f;     // up the ladder
constexpr float kChosenChildsTurn = 1;  // after the last tap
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
  _climbers = {Find<Skeleton>("BG/Climber"), Find<Skeleton>("BG/NextClimber")};
  _waitingPlace = _waiting->LocalPosition();
  _climberPlace = _climbers[0]->LocalPosition();
  _ladderFoot = _climberPlace + kFootOnTheGround;
  _ladderTop = _climberPlace + kOntoTheTop;
  _climbers[0]->SetSkin(NameInTurn(1));
  _climbers[0]->Loop("hold_on");
  const Ref<Object> lanes = Find("StartPos");
  for (int lane = 0; lane < 3; ++lane) _starPos.push_back(lanes->Child(lane));
  // The first to go is up on the top from the start, holding on by the chute of its go.
  _waiting->SetSkin(NameInTurn(0));
  _waiting->SetLocalPosition(BesideTheChute(_nextLane));
  _waiting->Loop("wait_by_the_chute");
  _charRoot = Find("CharRoot");
  const bool tutorial = !IsTutorialDone(kTutorial);
  if (tutorial) StandByTheChute(_climbers[1], _charName);
  After(1, &Self::StartStep, tutorial ? Step::Tutorial : Step::Game);
}

// The chosen child, who goes first, is at the top of the middle chute from the start, and sits down there.
void Teeth_Stage_6::StandByTheChute(const Ref<Skeleton>& figure, std::string_view who) {
  figure->SetSkin(who);
  figure->SetScale(kWaitingScale);
  figure->SetLocalPosition(BesideTheChute(kMiddleLane));
  figure->SetActive(true);
  figure->Loop("wait_by_the_chute");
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
    _climbers[1]->SetActive(false);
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
  WalkOnTheDeck(BesideTheChute(_nextLane));
  const auto begin = [this] {
    ShowReadyGo(Then([this] { _gauge->In(static_cast<float>(MaxCnt), Then([this] { StartRoutine(RunRoutine()); })); }));
  };
  if (isStartPlayNarr) return begin();
  Play("narr_safe_26", Then(begin));
}

// No pose and no lane comes twice in a row; the templates take turns in their shuffled order.
Routine Teeth_Stage_6::RunRoutine() {
  int count = 0;
  int pose = 1;
  int lane = 0;
  while (_clearCnt < MaxCnt) {
    const auto character = Copy(_characters[count % _characters.size()]);
    character->Create(LaneTop(lane), pose, 7 - lane);
    character->calback = Then(&Self::PressCharacter);
    AdvanceQueue(NameInTurn(count + 1), NameInTurn(count + 2));
    ++count;
    _turn = count;
    const float interval = Util::OneOf(kSlideIntervals, _draws);
    // The next one's pose and lane are drawn before the wait, so that the one at the top goes to that chute meanwhile.
    pose = OtherThan(pose, 1, kPoses + 1);
    lane = OtherThan(lane, 0, static_cast<int>(_starPos.size()));
    _nextLane = lane;
    co_await Wait::Seconds(interval);
  }
}

int Teeth_Stage_6::OtherThan(int last, int from, int to) {
  int next = last;
  while (next == last) next = _draws.Range(from, to);
  return next;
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

// The one at the top has sat down on the chute: the one on the ladder goes on up onto the top and walks to a post, and
// the next one runs in to the foot of the ladder and climbs on behind it.
void Teeth_Stage_6::AdvanceQueue(std::string_view next, std::string_view after) {
  Tween::Kill(_waiting);
  _waiting->SetActive(false);
  const Ref<Skeleton> up = _climbers[_front];
  up->SetSkin(next);
  ClimbOntoTheTop(up, kClimbSpeed).OnComplete(Then([this, up, next = std::string(next)] {
    ArriveOnTheTop(next);
    up->SetActive(false);
    WalkOnTheDeck(WhereTheTopStands());
  }));
  _front = 1 - _front;
  ClimbOnFromTheFoot(after);
}

// The one next up the ladder runs in and climbs to the rung.
void Teeth_Stage_6::ClimbOnFromTheFoot(std::string_view who) {
  const Ref<Skeleton> climber = _climbers[_front];
  StartRunningIn(climber, who);
  RunAndClimb(climber, _climberPlace, RunSecondsToTheFoot(climber), Distance(_ladderFoot, _climberPlace) / kClimbSpeed)
      .Call(Then([climber] { climber->Loop("hold_on"); }));
}

// Over the grass to the ladder's foot, then up it.
platform::Sequence Teeth_Stage_6::RunAndClimb(const Ref<Skeleton>& climber, Vec3 to, float runSeconds,
                                              float climbSeconds) {
  return Tween::SequenceOn(climber)
      .Append(Tween::LocalMove(climber, _ladderFoot, runSeconds).Linear())
      .Call(Then([climber] { climber->Loop("climb"); }))
      .Append(Tween::LocalMove(climber, to, climbSeconds).Linear());
}

// From past the left edge of the widest screen, on the grass in front of the ladder, seen once it is past the bush
// at the speed it comes in at.
void Teeth_Stage_6::ComeInFromTheLeft(const Ref<Skeleton>& figure, std::string_view who, std::string_view gait,
                                      float speed) {
  Tween::Kill(figure);
  figure->SetSkin(who);
  figure->SetScale(kClimberScale);
  figure->SetLocalPosition({kOffTheLeft, _ladderFoot.y});
  figure->SetActive(true);
  figure->Loop(gait);
  figure->SetAlpha(0);
  Tween::Fade(figure, 1, kFadeSeconds).Delay((kBehindTheBush - kOffTheLeft) / speed);
}

void Teeth_Stage_6::StartRunningIn(const Ref<Skeleton>& climber, std::string_view who) {
  ComeInFromTheLeft(climber, who, "run", kRunInSpeed);
}

float Teeth_Stage_6::RunSecondsToTheFoot(const Ref<Skeleton>& climber) const {
  const Vec3 at = climber->LocalPosition();
  constexpr float kOnTheLadder = 0.01f;  // from its foot, however the move there ended
  return at.x > _ladderFoot.x - kOnTheLadder ? 0 : Distance(at, _ladderFoot) / kRunInSpeed;
}

float Teeth_Stage_6::SecondsToTheTop(const Ref<Skeleton>& climber, float climbSpeed) const {
  const float run = RunSecondsToTheFoot(climber);
  return run + Distance(run > 0 ? _ladderFoot : climber->LocalPosition(), _ladderTop) / climbSpeed;
}

// A climber goes on up from wherever it is onto the top, growing to the size of the one waiting there; one still on
// the grass runs the rest of the way to the ladder first.
Tween Teeth_Stage_6::ClimbOntoTheTop(const Ref<Skeleton>& climber, float climbSpeed) {
  const float run = RunSecondsToTheFoot(climber);
  const float seconds = SecondsToTheTop(climber, climbSpeed);
  Tween::Kill(climber);
  Tween::Scale(climber, kWaitingScale, seconds).Linear();
  if (run == 0) {
    climber->Loop("climb");
    return Tween::LocalMove(climber, _ladderTop, seconds).Linear();
  }
  climber->Loop("run");
  return RunAndClimb(climber, _ladderTop, run, seconds - run);
}

Vec3 Teeth_Stage_6::BesideTheChute(int lane) const {
  return _waiting->Parent()->ToLocal(_starPos[lane]->Position()) + kFromTheChute;
}

// By the chute of its go; at the end, when that go is not to come, by the front chute, out of the way of the middle
// one that the chosen child sits down on.
Vec3 Teeth_Stage_6::WhereTheTopStands() const { return BesideTheChute(_nextLane); }

// The one at the top walks along the deck, and waits there holding on to the post by the chute.
void Teeth_Stage_6::WalkOnTheDeck(Vec3 to) {
  Tween::Kill(_waiting);
  _waiting->Loop("walk");
  Tween::LocalMove(_waiting, to, Distance(_waiting->LocalPosition(), to) / kDeckWalkSpeed)
      .Linear()
      .OnComplete(Then([this] {
        // At the end the one at the top, whose go it was to be, cheers the chosen child on from there.
        _waiting->Loop(InStep(Step::Finish) && _waiting->SkinName() != _charName ? "cheer_top" : "wait_by_the_chute");
      }));
}

void Teeth_Stage_6::ArriveOnTheTop(std::string_view who) {
  _waiting->SetSkin(who);
  _waiting->SetLocalPosition(_waitingPlace);
  _waiting->SetActive(true);
  _waiting->Loop("wait_by_the_chute");
}

// --- The finish: the chosen child shows how it is done ---

// Those still on the chute sit properly and hurry on down. When the chosen child is the next but one, the one at the
// top steps aside along the deck, and the chosen child goes on up the ladder and across the deck to the chute, where it
// sits down; then the next one runs in. Nobody climbs on any more: the rest cheer from the deck and the grass.
void Teeth_Stage_6::Finish() {
  // The chosen child's own go, still on its way, goes on down as the safe one; the others clear the foot for it, one
  // after another, each off it before the next gets there.
  auto characters = _charRoot->GetAllInChildren<Teeth_Stage_6_Character>();
  std::ranges::sort(characters, {}, [](const auto& character) { return character->SecondsToTheFoot(); });
  float footClear = 0;
  for (const auto& character : characters) {
    character->Clear();
    if (character->Who() != _charName) footClear = std::max(footClear, character->HurryDown(footClear));
  }
  const bool onTop = NameInTurn(_turn) == _charName;
  const bool climbs = !onTop && NameInTurn(_turn + 1) == _charName;
  _nextLane = onTop ? kMiddleLane : kWatchingLane;
  if (!climbs) {
    if (_waiting->IsActiveSelf()) WalkOnTheDeck(WhereTheTopStands());
    StepOffTheLadder();
  }
  // How long after its turn the chosen child still needs to get to the chute.
  const float late = climbs ? std::max(0.f, MakeRoomAtTheTop() - kChosenChildsTurn) : 0;
  After(kChosenChildsTurn, [this, climbs, onTop, late] {
    _gauge->Out();
    // When the chosen child was in the queue, it comes from there; when its last go is still on its way down, it
    // goes on down from there.
    Ref<Teeth_Stage_6_Character> sliding;
    if (!climbs && !onTop) {
      for (const auto& character : _charRoot->GetAllInChildren<Teeth_Stage_6_Character>()) {
        if (character->Who() == _charName && character->IsOnTheChute()) sliding = character;
      }
    }
    const auto character = Copy(Find<Teeth_Stage_6_Character>(ForChild("CharData/{0}")));
    character->ClearCreate(LaneTop(kMiddleLane), kFinishOrder, late, Then(&Self::Celebrate), sliding);
    if (climbs) {
      After(late, [this] {
        _climbers[_front]->SetActive(false);
        _front = 1 - _front;
        WalkInToCheer(_climbers[_front], NameInTurn(_turn + 2));
      });
    } else if (onTop) {
      // It sits down on the chute: the one that comes down it now.
      Tween::Kill(_waiting);
      _waiting->SetActive(false);
      if (const Ref<Skeleton> up = _climbers[1 - _front]; up->SkinName() == _charName) {
        Tween::Kill(up);
        up->SetActive(false);
      }
    }
  });
}

// Those on the ladder, or running in to it, climb down or stop and cheer on the grass. One that shows the chosen
// child gives way to the one that comes down the chute, unless it is on its way up to its go at the top.
void Teeth_Stage_6::StepOffTheLadder() {
  for (const int climber : {0, 1}) {
    const Ref<Skeleton> figure = _climbers[climber];
    if (!figure->IsActiveSelf()) continue;
    const bool ahead = climber != _front;
    if (figure->SkinName() == _charName) {
      if (ahead && !_waiting->IsActiveSelf()) continue;
      Tween::Kill(figure);
      figure->SetActive(false);
      continue;
    }
    CheerOnTheGrass(figure, ahead ? kOnTheGrassRight : kOnTheGrassLeft);
  }
}

// The last to come along, when nobody climbs on any more, walks in from behind the bush at the left to cheer beside
// the ladder, in plain sight for a while before it stops.
void Teeth_Stage_6::WalkInToCheer(const Ref<Skeleton>& figure, std::string_view who) {
  ComeInFromTheLeft(figure, who, "walk", kDeckWalkSpeed);
  const Vec3 spot = _ladderFoot + kOnTheGrassLeft;
  Tween::LocalMove(figure, spot, Distance(figure->LocalPosition(), spot) / kDeckWalkSpeed)
      .Linear()
      .OnComplete(Then([figure] { figure->Loop("cheer"); }));
}

// Down the ladder first if it is on it, then over the grass to a place beside the ladder's foot, and a cheer there.
void Teeth_Stage_6::CheerOnTheGrass(const Ref<Skeleton>& climber, Vec3 fromTheFoot) {
  const Vec3 spot = _ladderFoot + fromTheFoot;
  const Vec3 at = climber->LocalPosition();
  const bool onTheLadder = RunSecondsToTheFoot(climber) == 0;
  Tween::Kill(climber);
  const auto sequence = Tween::SequenceOn(climber);
  float seconds = 0;
  if (onTheLadder) {
    climber->Loop("climb");
    seconds = Distance(at, _ladderFoot) / kClimbSpeed;
    ClimbDownAndWalkTo(sequence, climber, seconds, spot);
  } else if (at.x < spot.x) {
    climber->Loop("run");
    sequence.Append(Tween::LocalMove(climber, spot, Distance(at, spot) / kRunInSpeed).Linear());
  } else {
    climber->Loop("walk");
    sequence.Append(Tween::LocalMove(climber, spot, Distance(at, spot) / kDeckWalkSpeed).Linear());
  }
  sequence.Call(Then([climber] { climber->Loop("cheer"); }));
  Tween::Scale(climber, kClimberScale, std::max(seconds, kAcrossSeconds)).Linear();
}

// The chosen child is the next but one: the one going up onto the top gets there first and steps aside, and the chosen
// child hurries on behind it, up the ladder and across the deck to the chute. Gives the seconds until it is there.
float Teeth_Stage_6::MakeRoomAtTheTop() {
  const auto stepAside = [this] {
    if (!_waiting->IsActiveSelf()) ArriveOnTheTop(NameInTurn(_turn));
    WalkOnTheDeck(WhereTheTopStands());
  };
  const Ref<Skeleton> up = _climbers[1 - _front];
  if (_waiting->IsActiveSelf()) {
    stepAside();
  } else {
    ClimbOntoTheTop(up, kHurrySpeed).OnComplete(Then([up, stepAside] {
      up->SetActive(false);
      stepAside();
    }));
  }
  const Ref<Skeleton> chosen = _climbers[_front];
  const float seconds = SecondsToTheTop(chosen, kHurrySpeed);
  ClimbOntoTheTop(chosen, kHurrySpeed).OnComplete(Then([this, chosen] {
    chosen->Loop("wait_by_the_chute");
    Tween::LocalMove(chosen, BesideTheChute(kMiddleLane), kAcrossSeconds).Linear();
  }));
  return seconds + kAcrossSeconds;
}

// Down the ladder to its foot, then walking over the grass to a spot beside it.
platform::Sequence Teeth_Stage_6::ClimbDownAndWalkTo(const platform::Sequence& sequence, const Ref<Skeleton>& climber,
                                                     float climbSeconds, Vec3 spot) {
  return sequence.Append(Tween::LocalMove(climber, _ladderFoot, climbSeconds).Linear())
      .Call(Then([climber] { climber->Loop("walk"); }))
      .Append(Tween::LocalMove(climber, spot, Distance(_ladderFoot, spot) / kDeckWalkSpeed).Linear());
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
