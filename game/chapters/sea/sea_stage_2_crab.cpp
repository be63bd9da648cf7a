/*
 * Takes a crab from hidden to settled to gone through a chain of tween and animation callbacks. It
 * is parked inactive on creation, comes in over two legs when Ready is called, and takes taps only
 * once it has settled. The tap is reported at once, the clearing only after the crab has run off.
 */
#include "game/chapters/sea/sea_stage_2_crab.h"

#include "game/common/ui_setter.h"
#include "module/input/input_manager.h"
#include "module/input/user_input.h"
#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr int kWalkingOrder = 2;
constexpr int kSettledOrder = 6;
constexpr float kLeg = 0.5f;
constexpr float kRunAway = 3;

}  // namespace

void Sea_Stage_2_Crab::OnCreate() {
  _spine = Get<Skeleton>();
  _input = Get<UserInput>();
  _dust = Child(0);
  _input->onPress.Add(Then(&Sea_Stage_2_Crab::OnPress));
  UISetter::SetOrder(_spine, kWalkingOrder);
  SetScale(0.7f);
  _input->SetEnabled(false);
  SetActive(false);
}

void Sea_Stage_2_Crab::Ready() {
  SetActive(true);
  _spine->Loop("idle");
  Tween::Scale(this, 0.8f, kLeg);
  UISetter::ObjectCurve(this, path_0, kLeg).OnComplete(Then([this] {
    // From halfway in it is drawn over whatever has an order between 2 and 6, which it passed
    // behind on the first leg.
    UISetter::SetOrder(_spine, kSettledOrder);
    _dust->SetActive(true);
    Tween::Scale(this, 1, kLeg);
    UISetter::ObjectCurve(this, path_1, kLeg).OnComplete(Then(&Sea_Stage_2_Crab::Settle));
  }));
}

void Sea_Stage_2_Crab::Settle() {
  // A random start within the first second keeps crabs that settle together out of step.
  _spine->Loop("idle").SetTime(Random::Range(0.f, 1.f));
  _input->SetEnabled(true);
  _dust->SetActive(false);
}

void Sea_Stage_2_Crab::OnPress() {
  // Off before anything else, so that a second tap during the hurt animation can't report the crab
  // twice.
  _input->SetEnabled(false);
  if (pressCallback) pressCallback();
  isDie = true;
  Sound::Play("drowning_2_crab_hurt");
  Sound::Play("drowning_2_crab_touch");
  InstantiateAt(_particleList.at(0), InputManager::Instance().GetInputWorldPosition());
  UISetter::Ggulung(this);
  _spine->Play("hurt").OnComplete(Then(&Sea_Stage_2_Crab::RunOff));
}

void Sea_Stage_2_Crab::RunOff() {
  _dust->SetActive(true);
  Sound::Play("drowning_2_crab_out");
  _spine->Loop(left ? "run_left" : "run_right");
  Tween::Jump(this, path_2, 1, 0.2f).Linear().OnComplete(Then([this] {
    UISetter::Ggulung(this);
    // Relative to where the jump ended: 3 units left or right.
    Tween::MoveX(this, left ? -kRunAway : kRunAway, 1).Relative().OnComplete(Then([this] {
      if (clearCallback) clearCallback();
      SetActive(false);
    }));
  }));
}

void Sea_Stage_2_Crab::Describe(Fields& fields) {
  fields("path_0", path_0);
  fields("path_1", path_1);
  fields("path_2", path_2);
  fields("left", left);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
