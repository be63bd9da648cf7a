/*
 * Leads through the toilet scene in three steps: holding the child fills a gauge, a popup offers
 * the handle, and the flush sends the king off. Presses only set _isPress, and OnFrame turns the
 * time held into progress. After the push, each stage is started by the end of the sound,
 * animation or tween before it, and a touch is disabled as soon as it has done its work.
 */
#include "game/chapters/food/food_stage_3.h"

#include <algorithm>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {

void Food_Stage_3::Init() {
  Play("bgm_poison_03");
  _character = ShowChild();
  _characterTouch = Find<UserInput>("Char");
  _popup = Find<GamePopup>("Popup");
  _handle = _popup->popupBack->Find<UserInput>("Handle");
  After(1, &Food_Stage_3::StartStep, Step::Push);
}

void Food_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Push: return AskForHelp();
    case Step::Flush: return _popup->Show(Then(&Food_Stage_3::ArmHandle));
    case Step::Goodbye: return FlushKingAway();
  }
}

void Food_Stage_3::AskForHelp() {
  Play("poison_8_{0}_sick");
  // The hand shows at once, but the child reacts to touch only after the gauge has come in.
  _gauge->In(1, Then(&Food_Stage_3::ArmChild));
  _handGuide->Play(kFirstHint);
}

void Food_Stage_3::ArmChild() {
  _characterTouch->SetEnabled(true);
  _characterTouch->onPress.Add(Then(&Food_Stage_3::OnInputPress));
  _characterTouch->onRelease.Add(Then(&Food_Stage_3::OnInputRelease));
}

void Food_Stage_3::OnInputPress() {
  Tween::Kill(_character);
  _character->SetScale(1.03f);
  Play("poison_8_press");
  Cry("poison_8_{0}_strength");
  Spawn(kTouch, _character->Position() + Vec3{0, 1});
  _handGuide->Pause();
  _isPress = true;
  _character->Loop("06_food/poop");
}

void Food_Stage_3::OnInputRelease() {
  Tween::Kill(_character);
  _character->SetScale(1);
  Cry("poison_8_{0}_relax");
  _handGuide->Play(kNextHint);
  // _pressTime is kept, so a pause costs no progress.
  _isPress = false;
  _character->Play("06_food/tired");
  _character->Queue("06_food/idle_01", true);
}

void Food_Stage_3::Cry(std::string_view key) const { Sound::Say(_push, ForChild(key)); }

void Food_Stage_3::OnFrame() {
  if (!_isPress) return;
  // Holding for 2.5 seconds and later for 3.5 fills the gauge. The cap keeps the share at 1 when
  // the last frame overshoots.
  _pressTime = std::min(_pressTime + Time::Delta(), MAX_PRESS_TIME);
  _gauge->SetGauge(_pressTime / MAX_PRESS_TIME);
  if (_pressTime >= MAX_PRESS_TIME) FinishPushing();
}

// Runs while the finger is still down, so it restores the scale itself and does not wait for a
// release. Clearing _isPress keeps OnFrame from coming here again.
void Food_Stage_3::FinishPushing() {
  Tween::Kill(_character);
  Tween::Scale(_character, 1, 0.1f);
  _characterTouch->SetEnabled(false);
  _isPress = false;
  _push.DropCallbacks();
  _handGuide->Pause();
  UISetter::Ggulung(_gauge->icon);
  Play("poison_8_fart", Then(&Food_Stage_3::FeelRelief));
}

void Food_Stage_3::FeelRelief() {
  PlayAll({"poison_8_poo", "poison_8_{0}_poo"});
  _character->Play("06_food/relief").OnComplete(Then(&Food_Stage_3::WashHands));
  After(0.5f, [this] { _gauge->Out(); });
}

void Food_Stage_3::WashHands() {
  PlayAll({"poison_8_close", "poison_8_clean"});
  Find<Skeleton>("BG/Cover")->Play("close");
  // The popup step waits until the washing is over and 0.3 seconds more have passed.
  PlayThenLoop(_character, "06_food/clean", "06_food/idle_02", Later(0.3f, &Food_Stage_3::StartStep, Step::Flush));
}

void Food_Stage_3::ArmHandle() {
  _handle->SetEnabled(true);
  _handle->onPress.Add(Then(&Food_Stage_3::PressHandle));
  Hint(_handle, "poison_9_toilet_guide");
}

void Food_Stage_3::PressHandle() {
  Play("poison_9_toilet_select");
  Spawn(kTouch, _handle->Position() + Vec3{-0.8f, -0.1f});
  _touchGuide->Pause();
  // One press is enough; another would start the turn and the closing of the popup again.
  _handle->SetEnabled(false);
  Tween::Rotate(_handle, 30, 0.3f).OnComplete(Later(0.3f, [this] {
    _popup->Hide(Later(0.2f, &Food_Stage_3::StartStep, Step::Goodbye));
  }));
}

void Food_Stage_3::FlushKingAway() {
  PlayAll({"poison_8_{0}_joy", "poison_9_toilet_flush"});
  _character->Loop("06_food/joy");
  const auto bubble = Find<Skeleton>("Bubble");
  Spawn(kFlushWater, bubble->Position() + Vec3{0, -0.2f}, this);
  // The king's animation is set to normal speed only when the bubble has grown to full size, and
  // the stage clears 1.8 seconds after that.
  Tween::Scale(bubble, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then([this, bubble] {
    Play("poison_9_toilet_virus");
    bubble->Loop("idle");
    bubble->Find<Skeleton>("King")->SetTimeScale(1);
    ClearAfter(1.8f);
  }));
}

}  // namespace Game::Wardling::Scripts::_06_Food
