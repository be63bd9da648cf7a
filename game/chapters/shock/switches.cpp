// The second stage's first step: Ruwa runs in, the key opens the switch box, and five switches cut the power.
#include "game/chapters/shock/shock_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

// ArmSwitches needs at least this many levers in _switchs, or the count in OnUserInputPress never
// gets here and the power stays on.
constexpr int kSwitches = 5;
constexpr float kRunSeconds = 1;
constexpr float kKeyTurn = 90;
constexpr int kFlickers = 5;
constexpr Vec3 kPawOnLever{0, -0.95f};  // the fingers on the switch, under its lever
constexpr float kPawReach = 0.15f;      // seconds

}  // namespace

void Shock_Stage_2::RunIn() {
  _ruwa->Loop("08_shock/run");
  Tween::LocalMoveX(_ruwa, _ruwa->Get<InOutObject>()->destPos.x, kRunSeconds)
      .Linear()
      .OnComplete(Then(&Self::AskForKey));
}

void Shock_Stage_2::AskForKey() {
  _ruwa->Loop("08_shock/idle_03");
  After(0.2f, [this] {
    Speak(_ruwa, "narr_safe_104", "08_shock/talk_03", "08_shock/idle_03",
          Later(0.5f, [this] { _switchPopup->Show(Then(&Self::OfferKey)); }));
  });
}

void Shock_Stage_2::OfferKey() { BringHand(_hand, "shock_6_hand_in").OnComplete(Then(&Self::ArmKey)); }

void Shock_Stage_2::ArmKey() {
  // One field holds the target of the moment: the keyhole here, Ruwa's own box once Wonder sets it
  // for the stick.
  _collider = _switchPopup->popupBack->Find<BoxCollider>("KeyHole");
  // Out of the hand, so that the key does not travel with it when the hand leaves.
  _handKey->SetParent(this);
  Arm(_handKey, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  Hint(_handKey, "shock_6_key_guide");
}

void Shock_Stage_2::TakeKey() { TakeFromHand(_hand); }

void Shock_Stage_2::DropKey() { GiveBackToHand(_handKey, _hand); }

void Shock_Stage_2::MoveKey() {
  if (!Util::IsIntersects(_handKey->TouchCollider(), _collider)) return;
  // The key still overlaps the hole while it jumps in, so both are switched off first; otherwise a
  // further drag could start the jump again.
  _collider->SetEnabled(false);
  Disarm(_handKey);
  Tween::Jump(_handKey, _collider->Position(), 2, 0.3f).Linear().OnComplete(Then(&Self::TurnKey));
}

void Shock_Stage_2::TurnKey() {
  Play("shock_6_key_stick");
  Spawn(kPress, _handKey->Position());
  _handKey->SetActive(false);
  const Ref<SpriteRenderer> keyIn = _collider->Find<SpriteRenderer>("KeyIn");
  keyIn->SetActive(true);
  UISetter::Ggulung(keyIn).OnComplete(Then([this, keyIn] {
    Play("shock_6_key_open");
    Tween::Rotate(keyIn, kKeyTurn, 0.3f).Delay(0.3f).OnComplete(Then(&Self::OpenCover));
  }));
}

void Shock_Stage_2::OpenCover() {
  // KeyIn was found under the keyhole, so the turned key shrinks away together with it.
  Tween::Scale(_collider, 0, 0.5f).Ease(Ease::InBack);
  _switchPopup->popupBack->Find<Skeleton>("Cover")->Play("open").OnComplete(Then(&Self::ArmSwitches));
}

void Shock_Stage_2::ArmSwitches() {
  Play("narr_safe_105");
  for (const auto& lever : _switchs) {
    lever->SetEnabled(true);
    lever->onPress.Add(Then(&Self::OnUserInputPress));
    _touchGuide->AddObject(lever->Find("Switch"));
  }
  _touchGuide->Play(kFirstHint);
}

// In any order; the fifth one cuts the power.
void Shock_Stage_2::OnUserInputPress(const Ref<UserInput>& input) {
  if (!InStep(Step::Switches)) return;
  PlayAll({"shock_7_switch_off", "shock_7_switch_particle"});
  Spawn(kPress, input->Position());
  // A lever goes dead once pressed, so it can count only once.
  input->SetEnabled(false);
  // The paw stops below the lever: one at height 1 brings it to 0.05.
  Tween::Move(_switchPopup->popupBack->Find("Paw"), input->Position() + kPawOnLever, kPawReach);
  UISetter::SetSprite(input->Find("Switch"), _atals, "shock_switch_off");
  UISetter::SetSprite(input->Find("Light"), _atals, "shock_light_off");
  _touchGuide->RemoveObject(input->Find("Switch"));
  // Needs _clearCnt to start from zero; OfferMop sets the same counter back later to count the
  // puddles.
  if (++_clearCnt == kSwitches) PowerOff();
}

// The light flickers out and the plug's sparks die down.
void Shock_Stage_2::PowerOff() {
  Play("shock_7_plug_poof");
  const Ref<SpriteRenderer> dark = Find<SpriteRenderer>("BG/Dark");
  // The whole flicker lasts 0.05 + 5 x 0.1 + 0.5 = 1.05 seconds, so PowerIsOff comes just after
  // the one-second slowing of the sparks below. It ends on full darkness, which stays until
  // LightsOn fades it out.
  Sequence flicker = Tween::Sequence(this).Append(Tween::Fade(dark, 1, 0.05f));
  for (int i = 0; i < kFlickers; ++i) {
    flicker = flicker.Append(Tween::Fade(dark, 0, 0.05f).Linear()).Append(Tween::Fade(dark, 1, 0.05f).Linear());
  }
  flicker.Append(Tween::Fade(dark, 0.5f, 0.1f).Linear())
      .Append(Tween::Fade(dark, 1, 0.05f).Linear())
      .Append(Tween::Fade(dark, 0.7f, 0.15f).Linear())
      .Append(Tween::Fade(dark, 1, 0.2f).Linear())
      .OnComplete(Then(&Self::PowerIsOff));
  const Ref<Skeleton> plug = Find<Skeleton>("Plug");
  // The plug is left at a fifth of its pace, so the idle loop in PowerIsOff runs slowly too, until
  // FlingPlug sets it back to 1.
  Tween::Value(this, 1, 0.2f, 1, [plug](float scale) { plug->SetTimeScale(scale); }).Linear();
  _switchPopup->Hide();
}

void Shock_Stage_2::PowerIsOff() {
  const Ref<Skeleton> plug = Find<Skeleton>("Plug");
  plug->Child(0)->SetActive(false);
  plug->Loop("idle");
  const Ref<Object> smoke = plug->Find("Smoke");
  Spawn(kSmoke, smoke->Position(), smoke);
  After(0.5f, &Self::CheerPowerOff);
}

void Shock_Stage_2::CheerPowerOff() {
  _ruwa->Loop("08_shock/joy_02");
  Play("shock_7_ruwa_joy");
  // The next step begins 2.3 seconds after the cheer starts, with Ruwa already back in the idle
  // pose.
  After(2, [this] {
    _ruwa->Loop("08_shock/idle_03");
    After(0.3f, &Self::StartStep, Step::Gloves);
  });
}

}  // namespace Game::Wardling::Scripts::_08_Shock
