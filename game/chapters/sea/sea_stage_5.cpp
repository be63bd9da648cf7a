#include "game/chapters/sea/sea_stage_5.h"

#include <algorithm>
#include <cmath>

#include "game/common/stage_kit.h"
#include "module/sound/extension.h"
#include "module/sound/sound_manager.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr Vec3 kCameraStart{3.3f, 0, -10};
constexpr float kCameraMaxX = 39.5f;
constexpr float kCameraFollow = 5;
constexpr float kPodiumView = 2.5f;  // between the winners' steps
constexpr float kWaterEdge = 4.7f;
constexpr float kNearLaneAhead = 1.2f;  // the child nearer the shore wades in a step farther, clear of the other
constexpr float kWalkIn = 1.5f;
constexpr float kToPodium = 2;  // from the finish to the winners' steps
constexpr Vec3 kHintAbove{0, 1};
// A tap's sparkle keeps this far from a face: its own burst and a little more. A face is measured from the bone at its
// foot, as high as a head, and as far along as a swimmer goes from the picture's middle while the sparkle lasts.
constexpr float kSparkleClear = 1.2f;
constexpr float kFaceHeight = 0.8f;
constexpr float kFaceDrift = 1.2f;
constexpr float kDecisionSeconds = 3;
constexpr float kCautionSeconds = 1.5f;
constexpr float kFriendInSight = 1.6f;  // the chosen child keeps this far inside the edges of the picture
constexpr float kMabuFlightUp = 1.5f;
constexpr float kMabuArrival = 0.4f;
constexpr float kMabuDeparture = 1.2f;
// The far lane's water is deeper, and bluer than the near lane's that the children's water is drawn in.
constexpr Color kFarLaneWater{0.65f, 0.895f, 0.978f, 1};
constexpr float kMabuHalfWidth = 1.1f;  // his cape and tail, which the edge of the picture never cuts while he speaks
// The grown-up is in the water before the children, and keeps on the sea's side of them all the way: ahead of the one
// farther out on the way out, just behind it on the way home, so that he is between them and the deep water and
// neither ever swims across him. The far lane is level with him in the picture, so he keeps farther from the child
// in it; the near lane's child is below him and may come closer. He waits for them wading, where the water is at his
// waist, and is the last out of the water.
constexpr float kGrownUpAheadFar = 3;
constexpr float kGrownUpAheadNear = 1.7f;
constexpr float kGrownUpWaits = 7.2f;      // where he waits for the children to come in
constexpr float kGrownUpShore = 4.6f;      // where the water at his feet begins, between the lanes
constexpr float kGrownUpFarthest = 42.3f;  // between the buoy and the rope that closes the swimming area
constexpr float kWadingSpeed = 4.2f;       // units a second, as quick as the children swim
// Once both children are out of the water he walks out after them, and waits on the sand at the water's edge beside
// the winners' steps, a little down the beach from where the near lane's child stood before the race, his shoes on the
// dry sand clear of the foam.
constexpr Vec2 kGrownUpWaiting{4.7f, -3.45f};
// Where the water at his feet begins slants up the beach with the shore: farther out nearer the picture's bottom.
constexpr float kShoreSlant = 0.41f;
// How far in from an edge of the picture he keeps: his half width walking, his arms swinging, and a little more.
constexpr float kGrownUpInSight = 1.5f;
constexpr float kGrownUpStill = 0.1f;  // below this share of his pace he stands still
// By pace, slow then quick.
constexpr std::array<std::string_view, 2> kSwims{"02_sea_safety/swim_01", "02_sea_safety/swim_02"};
constexpr std::array<std::string_view, 2> kSwimSounds{"drowning_6_swim_01", "drowning_6_swim_02"};

}  // namespace

void Sea_Stage_5::Init() {
  Camera::Main()->SetPosition(kCameraStart);
  _fixBg = Find("BG/Fix");
  _grownUp = Find<Skeleton>("BG/Moveable/GrownUp");
  _grownUpWadeY = _grownUp->LocalPosition().y;
  _mabu = Find<Skeleton>("BG/Moveable/Mabu");
  _lifeguard = Find<Skeleton>("BG/Moveable/Lifeguard");
  _mabuSize = _mabu->Scale();
  _mabu->SetScale(0);
  _screen = _fixBg->Get<UserInput>();
  _pinky = Find<Skeleton>("BG/Moveable/Chars/pinky");
  _tom = Find<Skeleton>("BG/Moveable/Chars/tom");
  _buyoCollider = Find<BoxCollider>("BG/Moveable/Buoy");
  _finishCollider = Find<BoxCollider>("BG/Moveable/FinishLine");

  if (_charName == "pinky") {
    const Vec3 place = _pinky->LocalPosition();
    _pinky->SetLocalPosition(_tom->LocalPosition());
    _tom->SetLocalPosition(place);
    const int order = _pinky->Order();
    _pinky->SetOrder(_tom->Order());
    _tom->SetOrder(order);
  }
  (_pinky->LocalPosition().y > _tom->LocalPosition().y ? _pinky : _tom)->FindSlot("water").SetColor(kFarLaneWater);
  const bool isPinky = _charName == "pinky";
  _friend = isPinky ? _pinky : _tom;
  _opponent = isPinky ? _tom : _pinky;
  _opponentName = _opponent->Name();
  _friendCollider = _friend->Get<BoxCollider>();
  _opponentCollider = _opponent->Get<BoxCollider>();
  _swimParticle = _friend->Find("09_mini_splash");
  _opponentSwimParticle = _opponent->Find("09_mini_splash");
  _friendVoices = {ForChild("drowning_6_{0}_swim_01"), ForChild("drowning_6_{0}_swim_02")};

  const auto& data = GameData::Instance();
  UISetter::SetAttachment(_friend, Format("{0}_tube_{1}", _charName, data.selectIdx_0),
                          Format("tube_{0}", data.selectIdx_0));
  UISetter::SetAttachment(_opponent, Format("{0}_tube_{1}", _opponentName, data.selectIdx_1),
                          Format("tube_{0}", data.selectIdx_1));

  _friend->onEvent.Add(Then(&Sea_Stage_5::FriendHandleEvent));
  _opponent->onEvent.Add(Then(&Sea_Stage_5::OpppnentHandleEvent));
  _distanceX = ResolutionManager::Instance().GameRealSize().x + 3;
  After(1, &Sea_Stage_5::StartStep, Step::WalkIn);
}

void Sea_Stage_5::StartStep(Step step) {
  if (!EnterStep(step)) return;
  WalkIn();
}

void Sea_Stage_5::WalkIn() {
  for (const auto& swimmer : {_friend, _opponent}) {
    const auto& other = swimmer == _friend ? _opponent : _friend;
    const bool isNear = swimmer->LocalPosition().y < other->LocalPosition().y;
    swimmer->Loop("02_sea_safety/walk");
    Tween::LocalMoveX(swimmer, kWaterEdge + (isNear ? kNearLaneAhead : 0), kWalkIn).Linear();
  }
  After(kWalkIn, &Sea_Stage_5::EnterWater);
}

void Sea_Stage_5::EnterWater() {
  _friend->Loop("02_sea_safety/idle_02");
  _opponent->Loop("02_sea_safety/idle_02");
  _cameraTarget = _friend;
  _isSwimMove = true;
  _screen->onPress.Add(Then(&Sea_Stage_5::OnPress));
  _screen->SetEnabled(true);
  PointAt(_friend->Position() + kHintAbove);
  Play("drowning_6_into_water");
}

// --- Tapping ---

void Sea_Stage_5::OnPress() {
  if (_isSwimMove) {
    _moveTime = TIME_WINDOW;
    RegisterTouch();
    Play("drowning_6_touch");
    // A tap lights up where the finger is, unless that is on or beside someone's face.
    const Vec3 at = InputManager::Instance().GetInputWorldPosition();
    if (!IsByAFace(at)) Spawn(kTap, at, _fixBg);
    _handGuide->Pause();
  }
  if (std::exchange(_isGameStart, true)) return;
  _isOpponentSwimMove = true;
  _opponentMoveSpeed = OPPONENT_NORMAL_SPEED;
  _opponent->Loop(kSwims[0]);
  _opponentSwimParticle->SetActive(true);
}

// Each face is taken with the way it may go while a sparkle lasts: the swimmers and the grown-up move along the
// picture, which follows only the chosen child.
bool Sea_Stage_5::IsByAFace(Vec3 at) {
  for (const auto& figure : {_grownUp, _pinky, _tom, _mabu, _lifeguard}) {
    if (!figure->HasBone("face") || std::abs(figure->Scale().y) < 0.01f) continue;
    const Vec3 face = figure->FindBone("face").WorldPosition();
    const float across = std::max(0.f, std::abs(at.x - face.x) - kFaceDrift);
    const float up = at.y < face.y ? face.y - at.y : std::max(0.f, at.y - face.y - kFaceHeight);
    if (std::hypot(across, up) < kSparkleClear) return true;
  }
  return false;
}

void Sea_Stage_5::RegisterTouch() {
  const float now = Time::Now();
  touchTimes.push_back(now);
  std::erase_if(touchTimes, [now](float time) { return now - time > TIME_WINDOW; });
  _isBooster = std::ssize(touchTimes) >= REQUIRED_TOUCHES;
}

void Sea_Stage_5::DeactivateBoost() {
  _isBooster = false;
  touchTimes.clear();
}

// --- Either child ---

void Sea_Stage_5::OnFrame() {
  if (_isSwimMove) MoveFriend();
  if (_isOpponentSwimMove) MoveOpponent();
}

void Sea_Stage_5::Advance(const Swimmer& swimmer) {
  const Vec3 at = swimmer.body->Position();
  swimmer.body->SetPosition({at.x + (swimmer.isReturning ? -1 : 1) * swimmer.speed * Time::Delta(), at.y, at.z});
}

Sea_Stage_5::Mark Sea_Stage_5::Reached(const Swimmer& swimmer) const {
  if (!swimmer.isReturning && Util::IsIntersects(swimmer.collider, _buyoCollider)) return Mark::Buoy;
  if (swimmer.isReturning && Util::IsIntersects(swimmer.collider, _finishCollider)) return Mark::Finish;
  return Mark::None;
}

// It stops at the edge of the deep water, sees the jellyfish far out in it, and once its warning is over faces home and
// may swim again.
void Sea_Stage_5::TurnAtBuoy(const Swimmer& swimmer, Action turned) {
  swimmer.isSwimming = false;
  swimmer.isReturning = true;
  PlayThenLoop(swimmer.body, "02_sea_safety/wow", "02_sea_safety/idle_02");
  swimmer.splash->SetActive(false);
  ShowJellyFish();
  ShowCaution(swimmer.body, Then([swimmer, turned] {
                Face(swimmer.body, true);
                swimmer.isSwimming = true;
                turned();
              }));
}

void Sea_Stage_5::Finish(const Swimmer& swimmer) {
  swimmer.isSwimming = false;
  swimmer.isReturning = false;
  swimmer.speed = 0;
  swimmer.body->Loop("02_sea_safety/idle_02");
  swimmer.splash->SetActive(false);
  swimmer.rank = ++_finishRank;
  _oppponenAutoTween.Cancel();
}

// --- The chosen child ---

void Sea_Stage_5::MoveFriend() {
  if (_moveTime > 0) {
    const size_t pace = _isBooster ? 1 : 0;
    _moveSpeed = _isBooster ? BOOSTER_SPEED : NORMAL_SPEED;
    UISetter::SetDifferentAnimation(_friend, kSwims[pace], true);
    Stop(kSwimSounds[1 - pace]);
    PlayUnlessPlaying(kSwimSounds[pace]);
    Stop(_friendVoices[1 - pace]);
    PlayUnlessPlaying(_friendVoices[pace]);
    _moveTime -= Time::Delta();
    Advance(Friend());
    _swimParticle->SetActive(true);
  } else {
    _moveTime = 0;
    if (_moveSpeed > 0) {
      _moveSpeed = 0;
      _friend->Loop("02_sea_safety/idle_02");
      _swimParticle->SetActive(false);
      PointAt(_friend->Position() + kHintAbove, kNextHint);
      StopFriendSounds();
    }
  }
  switch (Reached(Friend())) {
    case Mark::Buoy: return FriendAtBuoy();
    case Mark::Finish: return FriendAtFinish();
    case Mark::None: return;
  }
}

void Sea_Stage_5::StopFriendSounds() {
  for (const std::string_view key : kSwimSounds) Stop(key);
  for (const std::string& key : _friendVoices) Stop(key);
}

void Sea_Stage_5::FriendAtBuoy() {
  DeactivateBoost();
  _moveTime = 0;
  StopFriendSounds();
  // Its speed is kept through the turn, so that the first frame after it finds the child stopped and points
  // the hint as after any other stop.
  TurnAtBuoy(Friend(), Then(&Sea_Stage_5::SinkJellyFish));
  PlayAll({"drowning_6_alert", "drowning_6_{0}_surprise"});
  After(1, [this] {
    // He appears where he is whole, rather than sliding in through the edge of the picture.
    _mabu->Loop("hover_talk");
    _isMabuSeen = true;
    Tween::Scale(_mabu, _mabuSize, kMabuArrival).From(0.f).Ease(Ease::OutBack);
    Play("narr_safe_30", Then(&Sea_Stage_5::SendMabuUp));
  });
}

void Sea_Stage_5::FriendAtFinish() {
  DeactivateBoost();
  _moveTime = 0;
  _handGuide->Pause();
  Finish(Friend());
  if (_rank == 1) {
    const float farthest = _friend->Position().x + _distanceX;
    // Too far behind to be seen: it is brought within sight, on its way home.
    const Ref<Skeleton>& other = _opponent;
    if (other->Position().x > farthest) {
      const Vec3 at = other->Position();
      other->SetPosition({farthest, at.y, at.z});
      Face(other, true);
      _isOpponentReturn = true;
      _isOpponentSwimMove = true;
      _opponentSwimParticle->SetActive(true);
    }
    _pponentMoveTime = 0;
    _opponentMoveSpeed = OPPONENT_BOOSTER_SPEED;
    if (other->AnimationName() == kSwims[0]) other->Loop(kSwims[1]);
  }
  StopFriendSounds();
  WalkToPodium(_friend, _rank);
}

// --- The other child ---

void Sea_Stage_5::MoveOpponent() {
  _pponentMoveTime -= Time::Delta();
  if (_pponentMoveTime < 0 && _finishRank == 0) DecideOpponent();
  Advance(Opponent());
  switch (Reached(Opponent())) {
    case Mark::Buoy: return OpponentAtBuoy();
    case Mark::Finish: return OpponentAtFinish();
    case Mark::None: return;
  }
}

// Who leads is read along the way that the chosen child swims.
void Sea_Stage_5::DecideOpponent() {
  _pponentMoveTime = 0;
  const float friendX = _friend->Position().x;
  const float opponentX = _opponent->Position().x;
  if (opponentX != friendX) {
    const bool isAhead = FacesHome(_friend) ? opponentX < friendX : opponentX > friendX;
    _aheadType = isAhead ? 1 : -1;
  }
  if (_aheadType == 0) return;
  _pponentMoveTime = kDecisionSeconds;
  _opponentMoveSpeed = _aheadType < 0 ? OPPONENT_BOOSTER_SPEED : OPPONENT_NORMAL_SPEED;
  _opponentSwimParticle->SetActive(true);
  _opponent->Loop(kSwims[0]);
  SwitchOpponentLater(_aheadType < 0 ? 1 : 2);
}

void Sea_Stage_5::SwitchOpponentLater(float seconds) {
  _oppponenAutoTween.Cancel();
  _oppponenAutoTween = After(seconds, [this] { _opponent->Loop(kSwims[1]); });
}

void Sea_Stage_5::OpponentAtBuoy() {
  _oppponenAutoTween.Cancel();
  _opponentMoveSpeed = 0;
  TurnAtBuoy(Opponent(), Then([this] {
               _opponentMoveSpeed = OPPONENT_NORMAL_SPEED;
               _opponent->Loop(kSwims[0]);
               _opponentSwimParticle->SetActive(true);
               _pponentMoveTime = 0;
             }));
}

void Sea_Stage_5::OpponentAtFinish() {
  _opponent->SetOrder(_friend->Order());
  Finish(Opponent());
  WalkToPodium(_opponent, _opponentRank);
}

// --- Both ---

void Sea_Stage_5::ShowCaution(const Ref<Skeleton>& swimmer, Action turned) {
  const Ref<Object> caution = swimmer->Find("Caution");
  caution->SetScale(0);
  Tween::Scale(caution, {-1, 1}, 1).Ease(EaseCurve(Ease::OutElastic, 0.5f)).OnComplete(Then([caution] {
    Tween::Scale(caution, {-1.1f, 1.1f}, 0.5f).Linear().Yoyo();
  }));
  After(kCautionSeconds, [caution, turned] {
    Tween::Kill(caution);
    Tween::Scale(caution, 0, 0.3f).Ease(Ease::InBack).OnComplete(turned);
  });
}

void Sea_Stage_5::ShowJellyFish() {
  if (std::exchange(_isShowJellyFish, true)) return;
  const float rightEdge = Camera::Main()->Position().x + ResolutionManager::Instance().GameRealSize().x;
  const auto jellyfish = Find("BG/Moveable/JellyFish")->GetAllInChildren<Skeleton>();
  for (size_t i = 0; i < jellyfish.size(); ++i) {
    After(static_cast<float>(i) * 0.1f, [this, fish = jellyfish[i], rightEdge] {
      if (rightEdge > fish->Position().x - 0.5f) Play("drowning_6_jellyfish");
      PlayThenLoop(fish, "skin_0/in", "skin_0/idle_02");
    });
  }
  const Ref<Object> finish = _finishCollider->GetObject();
  finish->SetActive(true);
  Tween::Scale(finish, 1, 0.5f).From(0.f).Linear();
}

// Once the chosen child faces home, they go back down, before the camera turns with it and the edge cuts them.
void Sea_Stage_5::SinkJellyFish() {
  for (const auto& fish : Find("BG/Moveable/JellyFish")->GetAllInChildren<Skeleton>())
    PlayThenLoop(fish, "skin_0/out", "skin_0/idle_01");
}

// His words said, Mabu flies up and away, smaller and smaller into the sky, and is gone before any edge of the
// picture could cut him.
void Sea_Stage_5::SendMabuUp() {
  _mabu->Loop("fly_up");
  Tween::LocalMoveY(_mabu, _mabu->LocalPosition().y + kMabuFlightUp, kMabuDeparture).Ease(Ease::InQuad);
  Tween::Scale(_mabu, 0, kMabuDeparture).Ease(Ease::InQuad);
}

// It wades the last of the water upright in its own lane, only what is above the water showing, and walks up the sand
// to its step once on the shore. The winner's step is the farther up the beach, so that the second never overtakes it.
void Sea_Stage_5::WalkToPodium(const Ref<Skeleton>& swimmer, int rank) {
  const Vec3 podium = Find(Format("BG/Moveable/Chars/PosRank_{0}", rank))->LocalPosition();
  const Vec3 from = swimmer->LocalPosition();
  const float shore = std::clamp(kWaterEdge, podium.x, from.x);
  const float way = std::abs(from.x - shore) + std::hypot(shore - podium.x, from.y - podium.y);
  const float wading = way > 0 ? kToPodium * std::abs(from.x - shore) / way : 0;
  swimmer->Loop("02_sea_safety/idle_02");
  Tween::LocalMoveX(swimmer, shore, wading).Linear().OnComplete(Then([this, swimmer, rank, podium, wading] {
    swimmer->Loop("02_sea_safety/walk");
    Tween::LocalMove(swimmer, podium, kToPodium - wading).Linear().OnComplete(Then([this, swimmer, rank] {
      swimmer->Loop("02_sea_safety/idle_01");
      if (rank == 1) Face(swimmer, false);
      CheckFinish();
    }));
  }));
}

void Sea_Stage_5::CheckFinish() {
  if (++_finishCnt < 2) return;
  for (const auto& swimmer : {_pinky, _tom}) {
    swimmer->Loop("02_sea_safety/happy");
    swimmer->Find("09_mini_fly_up")->SetActive(true);
  }
  Play("drowning_6_particle");
  Spawn(kCelebration);
  // Each cheer is heard on its own, then the praise.
  PlayAll({"drowning_6_tom_joy", "drowning_6_pinky_joy"});
  Play("drowning_6_praise", Later(0.1f, &GameStage::Clear));
}

// --- The camera keeps the chosen child in sight ---

void Sea_Stage_5::OnLateFrame() {
  if (_cameraTarget) {
    const Ref<Camera> camera = Camera::Main();
    const float x = camera->Position().x;
    // Once the chosen child is home, the picture settles on the winners' steps, whole with the lifeguard beside them.
    const float target = _rank != 0 ? kPodiumView : _cameraTarget->Position().x;
    const float followed = x + (target - x) * Clamp01(kCameraFollow * Time::Delta());
    camera->SetPosition({std::clamp(WithGrownUpInSight(followed), 0.f, kCameraMaxX), 0, -10});
    const Vec3 fix = _fixBg->Position();
    _fixBg->SetPosition({camera->Position().x, fix.y, fix.z});
  }
  KeepGrownUpClose();
  KeepMabuInSight();
}

// The picture keeps the grown-up whole as well as the chosen child, who comes first: when the other child leads and he
// wades ahead of it, the picture looks a little farther ahead. Once the chosen child is home he may still be out with
// the other, and the picture stays on the winners' steps.
float Sea_Stage_5::WithGrownUpInSight(float x) const {
  if (_rank != 0) return x;
  const float half = ResolutionManager::Instance().GameRealSize().x;
  const float grownUp = _grownUp->Position().x;
  const float chosen = _friend->Position().x;
  x = std::clamp(x, grownUp - half + kGrownUpInSight, grownUp + half - kGrownUpInSight);
  return std::clamp(x, chosen - half + kFriendInSight, chosen + half - kFriendInSight);
}

// Once he speaks, Mabu drifts along with the picture as it turns home with the child, and flies off whole.
void Sea_Stage_5::KeepMabuInSight() {
  if (!_isMabuSeen) return;
  const float rightEdge = Camera::Main()->Position().x + ResolutionManager::Instance().GameRealSize().x;
  const Vec3 at = _mabu->Position();
  if (at.x > rightEdge - kMabuHalfWidth) _mabu->SetPosition({rightEdge - kMabuHalfWidth, at.y, at.z});
}

// A grown-up keeps by the children all through the race, in the water on the sea's side of them, and looks at them
// while he wades.
void Sea_Stage_5::KeepGrownUpClose() {
  const float farLane = std::max(_friend->LocalPosition().y, _opponent->LocalPosition().y);
  float wanted = kGrownUpWaits;
  bool isAnyInWater = false;
  for (const Swimmer& swimmer : {Friend(), Opponent()}) {
    const bool isHome = swimmer.rank != 0;
    const float x = swimmer.body->Position().x;
    if (isHome && x <= kWaterEdge + 0.01f) continue;  // out on the sand
    isAnyInWater = true;
    const bool isFar = swimmer.body->LocalPosition().y >= farLane;
    wanted = std::max(wanted, x + (isFar ? kGrownUpAheadFar : kGrownUpAheadNear));
  }
  wanted = std::min(wanted, kGrownUpFarthest);
  // Before the picture follows the chosen child, he waits whole inside it.
  const float half = ResolutionManager::Instance().GameRealSize().x;
  if (!_cameraTarget) wanted = std::min(wanted, Camera::Main()->Position().x + half - kGrownUpInSight);
  const Vec2 target = isAnyInWater ? Vec2{wanted, _grownUpWadeY} : kGrownUpWaiting;

  const Vec3 local = _grownUp->LocalPosition();
  const Vec2 from{local.x, local.y};
  const Vec2 way = target - from;
  const float length = std::hypot(way.x, way.y);
  const float step = kWadingSpeed * Time::Delta();
  const Vec2 to = length > step ? from + way * (step / length) : target;
  const bool isMoving = length > kGrownUpStill * step;
  const bool isOut = to.x > from.x;
  _grownUp->SetLocalPosition({to.x, to.y, local.z});
  const bool inWater = to.x > kGrownUpShore + kShoreSlant * (_grownUpWadeY - to.y);
  const std::string_view move = inWater ? "wade" : isMoving ? "walk" : "stand";
  if (_grownUp->AnimationName() != move) _grownUp->Loop(move);
  // He walks the way he goes; in the water he looks towards the children, who are always nearer the shore than he
  // is. Drawn, he walks to the right and looks to the left while he wades.
  const bool mirrored = !inWater && isMoving && !isOut;
  const Vec2 size = _grownUp->Scale();
  _grownUp->SetScale({mirrored ? -std::abs(size.x) : std::abs(size.x), size.y});
}

void Sea_Stage_5::FriendHandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep") Play("drowning_6_footstep");
}

void Sea_Stage_5::OpppnentHandleEvent(const AnimationEvent& event) {
  if (event.name != "footstep" || !FacesHome(_opponent)) return;
  const float halfWidth = ResolutionManager::Instance().GameRealSize().x;
  SoundManager::Instance().Extension().Play3D("drowning_6_footstep", _opponent->Position(), halfWidth, halfWidth + 0.5f,
                                              1, 1);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
