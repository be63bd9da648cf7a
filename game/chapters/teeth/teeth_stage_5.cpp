#include "game/chapters/teeth/teeth_stage_5.h"

#include <array>
#include <string_view>

#include "game/common/stage_kit.h"
#include "platform/tween/path_animation.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr int kFriendLeavesTheChild = 3;  // waypoint
constexpr int kChildIsOnItsWay = 4;       // waypoint
constexpr int kBehindTheSlide = 0;        // waypoint: clear of the ladder, on the grass behind the slide's foot
constexpr int kBehindOrder = 5;           // under the slide laid over the park
// What asks for the choice: once the child has chosen, those still waiting for the voice are left out.
constexpr std::array kQuestion{"narr_safe_57", "tooth_10_{0}_curious"};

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

// The friend goes first, and the child follows once the friend is some way ahead, each round the ladder's side of the
// slide and behind it.
void Teeth_Stage_5::WalkOff() {
  _character->Loop("03_teeth_safety/idle");
  _friend->Loop("03_teeth_safety/walk");
  _friend->Get<PathAnimation>()
      ->Play()
      .OnWaypoint(Then([this](int waypoint) {
        if (waypoint == kBehindTheSlide) _friend->SetOrder(kBehindOrder);
        if (waypoint != kFriendLeavesTheChild) return;
        _friend->onEvent.Clear();
        _character->Loop("03_teeth_safety/walk");
        _character->Get<PathAnimation>()
            ->Play()
            .OnWaypoint(Then([this](int reached) {
              if (reached == kBehindTheSlide) _character->SetOrder(kBehindOrder);
              if (reached == kChildIsOnItsWay) Clear();
            }))
            .OnComplete(Then([this] { _character->SetActive(false); }));
      }))
      .OnComplete(Then([this] { _friend->SetActive(false); }));
}

void Teeth_Stage_5::HandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep") Play("tooth_10_footstep");
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
