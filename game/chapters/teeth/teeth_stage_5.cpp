#include "game/chapters/teeth/teeth_stage_5.h"

#include <string>

#include "game/common/stage_kit.h"
#include "platform/tween/path_animation.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr int kFriendLeavesTheChild = 3;  // waypoint
constexpr int kChildIsOnItsWay = 4;       // waypoint

void ShowPicture(const Ref<UserInput>& bubble, const Sprite& sprite) {
  bubble->Find<SpriteRenderer>("Bubble")->SetSprite(sprite);
}

}  // namespace

void Teeth_Stage_5::Init() {
  Play("bgm_tooth_03");
  // The choice comes once the question has been asked.
  Play("narr_safe_122", Playing("narr_safe_57", Then(&Self::StartStep, Step::Choice)));
  _character = ShowChild();
  _friend = ShowChild(_charName == "bell" ? "Char_1/rou" : "Char_1/bell");
  _character->onEvent.Add(Then(&Self::HandleEvent));
  _friend->onEvent.Add(Then(&Self::HandleEvent));
  _bubble_0 = Find<UserInput>("Bubble/0");
  _bubble_1 = Find<UserInput>("Bubble/1");
  correctIdx = Random::Range(0, 2);
  ShowPicture(_bubble_0, SpriteOf("teeth_bubble_{0}_" + std::to_string(correctIdx)));
  ShowPicture(_bubble_1, SpriteOf("teeth_bubble_{0}_" + std::to_string(1 - correctIdx)));
}

void Teeth_Stage_5::StartStep(Step step) {
  if (!EnterStep(step)) return;
  // The two thoughts come once the child has wondered aloud.
  Play("tooth_10_alarm");
  Play("tooth_10_{0}_curious", Then([this] {
         for (const auto& bubble : {_bubble_0, _bubble_1}) {
           Tween::Scale(bubble, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then(&Self::ShowBubble, bubble));
         }
       }));
}

// The idle hint points at the right answer.
void Teeth_Stage_5::ShowBubble(const Ref<UserInput>& bubble) {
  Tween::Scale(bubble, 1.05f, 1).Linear().Yoyo();
  bubble->SetEnabled(true);
  bubble->onPress.Add(Then(&Self::OnPress));
  if (bubble->Name() != std::to_string(correctIdx)) return;
  Hint(bubble->Child(0), "tooth_6_object_guide", kNextHint);
  _touchGuide->scale = 1.1f;
}

void Teeth_Stage_5::OnPress(const Ref<UserInput>& input) {
  _touchGuide->Pause();
  const Ref<UserInput> other = input == _bubble_0 ? _bubble_1 : _bubble_0;
  _bubble_0->SetEnabled(false);
  _bubble_1->SetEnabled(false);
  if (input->Name() == std::to_string(correctIdx)) return Agree(input, other);
  Refuse(input, other);
}

void Teeth_Stage_5::Agree(const Ref<UserInput>& pressed, const Ref<UserInput>& other) {
  UISetter::Ggulung(pressed);
  Spawn(kRightEffect, pressed->Find("Bubble")->Position());
  After(0.5f, [this, pressed] { Tween::Scale(pressed, 0, 0.5f).Ease(Ease::InBack); });
  if (other->IsActiveSelf()) {
    Spawn(kVanishEffect, other->Find("Bubble")->Position());
    other->SetActive(false);
  }
  PlayAll({"tooth_10_alarm_select", "tooth_10_{0}_joy"});
  _character->Play("03_teeth_safety/yes").OnComplete(Then(&Self::WalkOff));
}

void Teeth_Stage_5::Refuse(const Ref<UserInput>& pressed, const Ref<UserInput>& other) {
  PlayAll({"tooth_10_{0}_refuse", "tooth_10_alarm_poof"});
  Spawn(kVanishEffect, pressed->Find("Bubble")->Position());
  pressed->SetActive(false);
  _character->Play("03_teeth_safety/no").OnComplete(Then([this, other] {
    _character->Loop("03_teeth_safety/think");
    other->SetEnabled(true);
    _touchGuide->Play(kNextHint);
  }));
}

// The friend goes first, and the child follows once the friend is some way ahead.
void Teeth_Stage_5::WalkOff() {
  _character->Loop("03_teeth_safety/idle");
  _friend->Loop("03_teeth_safety/walk");
  _friend->Get<PathAnimation>()
      ->Play()
      .OnWaypoint(Then([this](int waypoint) {
        if (waypoint != kFriendLeavesTheChild) return;
        _friend->onEvent.Clear();
        _character->Loop("03_teeth_safety/walk");
        _character->Get<PathAnimation>()
            ->Play()
            .OnWaypoint(Then([this](int reached) {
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
