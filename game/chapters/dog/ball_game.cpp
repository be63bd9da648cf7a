// The game of catch with the dog: the serve from the child's hands, the throw, the catch and the throw back.
#include <utility>

#include "game/chapters/dog/dog_stage_5.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

// Where the ball lies on the grass before the game, beside the child's feet, from where they stand.
constexpr Vec3 kBallOnTheGrass{0.5f, 0.42f};
constexpr float kWindowBeforeLanding = 0.152f;  // of a throw back, taken from `_backProgress`
constexpr float kPracticeWindow = 0.5f;
constexpr float kSpinSeconds = 2;
constexpr float kForthShare = 0.7f;
// How high the ball's flights rise over a straight line: low enough that the ball stays whole on the screen.
constexpr float kForthHeight = 1;
constexpr float kBackHeight = 1;
// Where the ball coming back meets her outstretched hand, out from where she holds it, on the dog's side.
constexpr Vec3 kCatchFromHold{0.7f, 0.45f};
constexpr float kDropHeight = 0.2f;  // over the straight line from her hand down to the grass
// The last ball of the practice and of the game comes down on the grass beside her, on the line of her feet, and
// bounces once a little further from them.
constexpr float kBallRadius = 0.42f;  // at full size, with its outline
constexpr float kBounceShare = 0.2f;  // of the flight
constexpr float kBounceHeight = 0.15f;
constexpr float kBounceOn = 0.3f;
// The last of the game rolls on along the grass past where the owner comes down to stand, clear of him and his lead.
constexpr float kRollsTo = 4.8f;
constexpr float kRollSeconds = 1.6f;
constexpr float kDegreesPerUnit = 360 / (2 * 3.14159265f * kBallRadius);
// The start of the game shows small in the sky, its band just under the top of the screen at every shape, over the
// dog's head and to the left of its owner kneeling beside it, so that it hides neither his head nor the child, nor
// runs under the back button; the light, which lands in the middle of the screen, flies in over the top of his hair.
constexpr float kReadyGoBelowTop = 0.5f;
constexpr float kReadyGoX = -0.5f;
// The ball flies into the dog's open mouth, raised to catch it, and it holds it there for the rest of the throw.
constexpr Vec3 kBallInMouth{0, -0.23f};
constexpr float kFlightShare = 0.72f;

}  // namespace

void Dog_Stage_5::StartPractice() {
  HandsIn(true);
  After(0.4f, &Self::ShowTutorial);
}

void Dog_Stage_5::ShowTutorial() {
  _tutorial->Find("Root/Mask")->SetPosition(_ball->Position());
  _tutorial->Show(Then([this] {
    _ball->SetEnabled(true);
    PointAt(_ball->Position(), 0);
  }));
}

void Dog_Stage_5::StartGame() {
  _backProgress = kPracticeWindow;
  _clearCnt = 0;
  Find("ReadyGo")->SetPosition({kReadyGoX, Camera::Main()->OrthographicSize() - kReadyGoBelowTop});
  ShowReadyGo(Then([this] {
    _gauge->In(static_cast<float>(MaxCnt));
    _gauge->SetIcon(_atlas.GetSprite("dog_gauge_happy"));
    _gauge->SetColor(Util::HexToColor("#00065e"), Util::HexToColor("#ff477f"));
    UISetter::SetImage(_gauge->Find("Line"), commonAtlas, "gauge_length_front");
    HandsIn(true);
  }));
}

// The child picks the ball up off the grass the first time, where the practice left it or by her feet, and after
// that brings it in from where she caught it.
void Dog_Stage_5::HandsIn(bool first) {
  canHit = false;
  const bool lying = std::exchange(_onTheGrass, false);
  _ballShadow->SetActive(false);
  _servedFrom = first && !lying ? _character->Position() + kBallOnTheGrass : _ball->Position();
  _ball->SetParent(this);
  _ball->SetActive(true);
  _ball->SetScale(1);
  _ball->SetRotation(0);
  StopBall();
  _inHands = true;
  _reaching = true;
  PlaceBall();
  if (first) {
    Spawn(kThrow, _servedFrom);  // a twinkle where it lies, to show it is there
    PlayThenLoop(_character, "05_dog_safety/pick_up", "05_dog_safety/hold");
  } else {
    _character->Loop("05_dog_safety/hold");
  }
  Play("dog_14_hand");
  Tween::LocalMoveY(_hands, _hands->destPos.y, first ? 0.4f : 0.2f).OnComplete(Then([this, first] {
    canHit = true;
    PlaceBall();
    _tailParticle->SetActive(true);
    _handGuide->SetPosition(_ball->Position());
    if (first && InStep(Step::Practice)) return;
    _ball->SetEnabled(true);
    _handGuide->Play(0);
  }));
}

void Dog_Stage_5::HitBall() {
  if (!canHit || _isClear) return;
  Play("dog_14_pass");
  // The child throws with both arms up, her feet on the ground, and stands ready again.
  PlayThenLoop(_character, "05_dog_safety/throw", "05_dog_safety/idle");
  if (!_rotateTween.IsAlive()) {
    _rotateTween = Tween::Spin(_ball, 360, kSpinSeconds).Relative().Linear().Loops(Tween::kEndless, Loop::Incremental);
  } else if (InStep(Step::Practice)) {
    _rotateTween.Resume();
  }
  currentSequence.Kill();
  canHit = false;
  _inHands = false;
  _reaching = false;
  BallForth();
}

// In her hands, where they hold it now.
Vec3 Dog_Stage_5::HoldPoint() const {
  const Vec3 hold = _character->ToWorld({_holdRest.x, _holdRest.y, 0});
  return {hold.x, hold.y, _ball->Position().z};
}

// As the hands rise, from where the ball lay into her hands.
void Dog_Stage_5::PlaceBall() {
  if (!_inHands) return;
  const float rise = InverseLerp(_hands->startPos.y, _hands->destPos.y, _hands->LocalPosition().y);
  _ball->SetPosition(Lerp(_servedFrom, HoldPoint(), rise));
}

void Dog_Stage_5::OnLateFrame() {
  PlaceBall();
  if (_onTheGrass) {
    const Vec3 at = _ball->Position();
    _ballShadow->SetPosition({at.x, at.y - kBallRadius * _ball->Scale().y, _ballShadow->Position().z});
  }
  if (_reaching) _holdBone.SetLocalPosition(_character->ToLocal(_ball->Position()).XY());
  // While she strokes the dog, her hand goes with the hand drawn on its back.
  if (_stroking) _holdBone.SetLocalPosition(_character->ToLocal(_strokingHand.WorldPosition()).XY());
}

// The ball coming back to her, she holds her hands out to catch it.
void Dog_Stage_5::ReachForBall() {
  _reaching = true;
  _character->Loop("05_dog_safety/catch");
}

// A ball hit early on its way back comes back to the dog faster.
void Dog_Stage_5::BallForth() {
  Tween::LocalMoveY(_hands, _hands->startPos.y, 0.2f);
  currentSequence.Kill();
  Spawn(kThrow, _ball->Position(), _ball);
  canHit = false;
  isCatch = false;
  const float seconds = flightDuration * kForthShare * returnProgress;
  const float flight = seconds * kFlightShare;
  currentSequence = Tween::Sequence(this)
                        .Append(Tween::Jump(_ball, _dog->Position() + kBallInMouth, kForthHeight, flight).Linear())
                        .Join(Tween::Scale(_ball, minScale, flight).Ease(Ease::InQuad))
                        .Call(Then([this] { HoldBall(true); }))
                        .Wait(seconds - flight);
  currentSequence.OnUpdate(Then([this] {
    returnProgress = currentSequence.Progress();
    if (returnProgress < 0.5f || isCatch) return;
    isCatch = true;
    Play("dog_14_jump");
    // Its owner cheers it, the lead still in his hand.
    PlayThenLoop(_owner, "kneel_cheer", "kneel_lead");
    _dog->Play("catch").OnComplete(Then([this] {
      Play("dog_14_ready");
      _dog->Loop("idle");
    }));
  }));
  currentSequence.OnComplete(Then([this] {
    Play("dog_14_receive");
    _isClear = ++_clearCnt == MaxCnt;
    UISetter::Ggulung(_gauge->icon);
    _gauge->SetCount(static_cast<float>(_clearCnt));
    BallBack();
  }));
}

// Caught, the ball stops spinning in the dog's mouth, its jaw over it; it lets go of it as it throws it back.
void Dog_Stage_5::HoldBall(bool held) {
  if (_jaw) _jaw->SetActive(held);
  if (!_rotateTween.IsAlive()) return;
  held ? _rotateTween.Pause() : _rotateTween.Resume();
}

void Dog_Stage_5::BallBack() {
  HoldBall(false);
  currentSequence.Kill();
  canHit = false;
  returnProgress = 0;
  _isWindowOpen = false;
  // Never the same place twice running, unless there is only one.
  const int places = static_cast<int>(_ballPostions.size());
  int index = 0;
  if (places > 1) {
    index = Random::Range(0, _preBallPosIdx < 0 ? places : places - 1);
    if (_preBallPosIdx >= 0 && index >= _preBallPosIdx) ++index;
  }
  _preBallPosIdx = index;
  const Vec3 landing = _ballPostions[index]->Position();
  const Sequence flight = Tween::Sequence(this);
  if (_isClear || (InStep(Step::Practice) && _clearCnt >= 2)) {
    // Nobody may hit this one: it comes down on the grass beside her, bounces once and lies there.
    flight.Append(Tween::Jump(_ball, OnTheGround(landing.x), kBackHeight, flightDuration * (1 - kBounceShare)).Linear())
        .Append(Tween::Jump(_ball, OnTheGround(landing.x + kBounceOn), kBounceHeight, flightDuration * kBounceShare)
                    .Linear());
  } else {
    // It reaches her hand just as she may hit it, and if she does not, drops from there onto the grass.
    const float window = _backProgress - kWindowBeforeLanding;
    flight.Append(Tween::Jump(_ball, HoldPoint() + kCatchFromHold, kBackHeight, flightDuration * window).Linear())
        .Append(Tween::Jump(_ball, landing, kDropHeight, flightDuration * (1 - window)).Ease(Ease::InQuad));
    ReachForBall();
  }
  currentSequence = flight.Insert(0, Tween::Scale(_ball, maxScale, flightDuration).Ease(Ease::OutQuad));
  currentSequence.OnUpdate(Then([this] {
    returnProgress = currentSequence.Progress();
    if (!_isWindowOpen && returnProgress >= _backProgress - kWindowBeforeLanding) OpenHitWindow();
  }));
  currentSequence.OnComplete(Then(&Self::BallLanded));
}

void Dog_Stage_5::OpenHitWindow() {
  _isWindowOpen = true;
  if (_isClear) {
    _ball->SetEnabled(false);
    _gauge->Out();
    UISetter::SetParticleEmission(_tailParticle, false);
  }
  canHit = true;
  if (!InStep(Step::Practice)) return;
  if (_clearCnt >= 2) {
    _ball->SetEnabled(false);
    return UISetter::SetParticleEmission(_tailParticle, false);
  }
  // The first throw back stops in the air under the tutorial, for the second tap.
  currentSequence.Pause();
  _rotateTween.Pause();
  _ball->SetEnabled(false);
  ShowTutorial();
  _backProgress = kPracticeWindow;
}

// Where the ball, at full size, sits on the grass on the line of the child's feet.
Vec3 Dog_Stage_5::OnTheGround(float x) const {
  return {x, _character->Position().y + kBallRadius * maxScale, _ball->Position().z};
}

// Out of play: it can no longer be tapped, and stops spinning and trailing glitter.
void Dog_Stage_5::StopBall() {
  _ball->SetEnabled(false);
  _rotateTween.Kill();
  _rotateTween = {};
  _tailParticle->SetActive(false);
}

// The last ball lies still on the grass where it came down, its shadow under it, out of play, until she picks it up
// for the game.
void Dog_Stage_5::LayBallDown() {
  StopBall();
  _onTheGrass = true;
  _ballShadow->SetActive(true);
}

// After the last catch it rolls on along the grass, clear of the place where the dog comes to sit beside her and of
// its owner walking down with it.
void Dog_Stage_5::RollBallAway() {
  const Vec3 to = OnTheGround(kRollsTo);
  Tween::Move(_ball, to, kRollSeconds).Ease(Ease::OutQuad);
  Tween::Spin(_ball, -(to.x - _ball->Position().x) * kDegreesPerUnit, kRollSeconds).Relative().Ease(Ease::OutQuad);
}

void Dog_Stage_5::BallLanded() {
  canHit = false;
  _reaching = false;
  if (_isClear) {
    LayBallDown();
    RollBallAway();
    return StartStep(Step::Finale);
  }
  if (InStep(Step::Game)) return HandsIn(false);
  LayBallDown();
  UISetter::SetParticleEmission(_tailParticle, true);
  FinishTutorial(0);
  StartStep(Step::Game);
}

}  // namespace Game::Wardling::Scripts::_05_Dog
