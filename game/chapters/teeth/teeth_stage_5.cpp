#include "game/chapters/teeth/teeth_stage_5.h"

#include <array>
#include <string_view>

#include "game/common/stage_kit.h"
#include "platform/tween/path_animation.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

// The friend's path: up the ladder from its foot, off it onto the deck at its top, and across the deck.
constexpr int kFriendAtTheLadder = 0;     // waypoint
constexpr int kFriendOnTop = 2;           // waypoint
constexpr int kFriendLeavesTheChild = 3;  // waypoint
// The child's path: across the grass to the ladder, and up it.
constexpr int kChildAtTheLadder = 3;  // waypoint
constexpr int kChildIsOnItsWay = 4;   // waypoint
// Back at the slide a child is as big as the slide's picture has it.
constexpr float kAtTheSlide = 0.45f;
// The friend's way down: sitting, feet first, down the chute and along its foot, a hop off its end onto the grass,
// and on to the right, away from the slide, out of the picture.
constexpr Vec3 kChuteBottom{4.6f, -1.45f};
constexpr Vec3 kChuteEnd{5.45f, -1.5f};
constexpr Vec3 kOnTheGrass{5.3f, -2.6f};
constexpr float kAwayX = 9;
constexpr float kSitSeconds = 0.25f;
constexpr float kChuteSeconds = 0.8f;
constexpr float kFootSeconds = 0.25f;
constexpr float kHop = 0.4f;
constexpr float kHopSeconds = 0.35f;
constexpr float kWalkSpeed = 1.6f;
// What asks for the choice: once the child has chosen, those still waiting for the voice are left out.
constexpr std::array kQuestion{"narr_safe_57", "tooth_10_{0}_curious"};

// How long a path takes from where its object is to one of its waypoints: it keeps one speed all the way.
float SecondsTo(const Ref<PathAnimation>& path, int waypoint) {
  float whole = 0;
  float there = 0;
  Vec2 from = path->LocalPosition().XY();
  for (size_t i = 0; i < path->waypoints.size(); ++i) {
    whole += Distance(from, path->waypoints[i]);
    if (static_cast<int>(i) == waypoint) there = whole;
    from = path->waypoints[i];
  }
  return whole > 0 ? path->duration * there / whole : 0;
}

}  // namespace

void Teeth_Stage_5::Init() {
  Play("bgm_tooth_03");
  Play("narr_safe_122");
  Play("narr_safe_57");
  _character = ShowChild();
  _friend = ShowChild(_charName == "bell" ? "Char_1/rou" : "Char_1/bell");
  _character->onEvent.Add(Then(&Self::HandleEvent));
  _friend->onEvent.Add(Then(&Self::HandleEvent));
  _quiz = Find<BubbleQuiz>("Bubble");
  correctIdx = Random::Range(0, 2);
  // The thoughts come a second in, while the question is asked; the child may answer as soon as they are up.
  After(1, &Self::StartStep, Step::Choice);
}

void Teeth_Stage_5::StartStep(Step step) {
  if (!EnterStep(step)) return;
  PlayAll({"tooth_10_alarm", "tooth_10_{0}_curious"});
  _touchGuide->soundKey = "tooth_6_object_guide";
  _quiz->Ask({.rightIdx = correctIdx,
              .right = SpriteOf("teeth_bubble_{0}_0"),
              .wrong = SpriteOf("teeth_bubble_{0}_1"),
              .onRight = Then(&Self::Agree),
              .onWrong = Then(&Self::Refuse)},
             _touchGuide);
}

void Teeth_Stage_5::Answered() const {
  for (const std::string_view line : kQuestion) LeaveOut(line);
}

void Teeth_Stage_5::Agree() {
  Answered();
  PlayAll({"tooth_10_alarm_select", "tooth_10_{0}_joy"});
  _character->Play("03_teeth_safety/yes").OnComplete(Then(&Self::WalkOff));
}

void Teeth_Stage_5::Refuse() {
  Answered();
  PlayAll({"tooth_10_{0}_refuse", "tooth_10_alarm_poof"});
  _character->Play("03_teeth_safety/no").OnComplete(Then([this] {
    _character->Loop("03_teeth_safety/think");
    _quiz->Retry();
  }));
}

// The friend goes first, and the child follows once the friend is up on the slide: each goes back across the grass to
// the ladder and climbs it. The friend then comes down the chute the safe way and walks off.
void Teeth_Stage_5::WalkOff() {
  _character->Loop("03_teeth_safety/idle");
  _friend->Loop("03_teeth_safety/walk");
  const auto friendPath = _friend->Get<PathAnimation>();
  Tween::Scale(_friend, kAtTheSlide, SecondsTo(friendPath, kFriendAtTheLadder)).Linear();
  friendPath->Play()
      .OnWaypoint(Then([this](int waypoint) {
        if (waypoint == kFriendAtTheLadder) _friend->Loop("03_teeth_safety/climb");
        if (waypoint == kFriendOnTop) _friend->Loop("03_teeth_safety/walk");
        if (waypoint != kFriendLeavesTheChild) return;
        _friend->onEvent.Clear();
        _character->Loop("03_teeth_safety/walk");
        const auto path = _character->Get<PathAnimation>();
        Tween::Scale(_character, kAtTheSlide, SecondsTo(path, kChildAtTheLadder)).Linear();
        path->Play()
            .OnWaypoint(Then([this](int reached) {
              if (reached == kChildAtTheLadder) _character->Loop("03_teeth_safety/climb");
              if (reached == kChildIsOnItsWay) Clear();
            }))
            .OnComplete(Then([this] { _character->SetActive(false); }));
      }))
      .OnComplete(Then(&Self::SlideDown));
}

void Teeth_Stage_5::SlideDown() {
  _friend->Loop("03_teeth_safety/good");
  Tween::SequenceOn(_friend)
      .Wait(kSitSeconds)
      .Append(Tween::LocalMove(_friend, kChuteBottom, kChuteSeconds).Ease(Ease::InSine))
      .Append(Tween::LocalMove(_friend, kChuteEnd, kFootSeconds).Ease(Ease::OutSine))
      .Call(Then([this] { _friend->Play("03_teeth_safety/step_off"); }))
      .Append(Tween::LocalJump(_friend, kOnTheGrass, kHop, kHopSeconds).Linear())
      .Call(Then([this] { _friend->Loop("03_teeth_safety/walk"); }))
      .Append(Tween::LocalMoveX(_friend, kAwayX, (kAwayX - kOnTheGrass.x) / kWalkSpeed).Linear())
      .OnComplete(Then([this] { _friend->SetActive(false); }));
}

void Teeth_Stage_5::HandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep") Play("tooth_10_footstep");
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
