/*
 * Runs one child of the toy game, which plays in a loop until Bad makes it misuse its toy. A tap
 * then leads to Yes, and four seconds without one lead to Hurt. Both go through Clear to end the
 * danger and through PlayOnAfter to return to play. Name, toy and the callbacks for speech and
 * success are public fields filled from outside.
 */
#include "game/chapters/foreign_body/foreign_body_correction_character.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr float kSecondsToStopIt = 4;
constexpr int kPiecesOfAToy = 3;
constexpr Vec3 kToChest{0, 1};
constexpr Vec3 kToAboveHead{0, 2.8f};

}  // namespace

void ForeignBody_Correction_Character::OnFirstFrame() {
  _input = Get<UserInput>();
  _input->onPress.Add(Then(&Self::OnPress));
  _caution = Find("Caution");
}

void ForeignBody_Correction_Character::TakeToy(Action onThanked) {
  const auto show = [this](const std::string& piece) {
    UISetter::SetAttachment(spine, characterName + '_' + piece, piece);
  };
  // Slime is a single piece, toy_1, while the other toys have three, such as toy_0_0 to toy_0_2
  // for the bricks.
  if (selectIdx == kSlime) {
    show(Format("toy_{0}", selectIdx));
  } else {
    for (int piece = 0; piece < kPiecesOfAToy; ++piece) show(Format("toy_{0}_{1}", selectIdx, piece));
  }
  Say("gunk_10_{0}_joy");
  spine->Play("01_toy_safety/joy").OnComplete(std::move(onThanked));
  spine->Queue("01_toy_safety/idle_02", true);
}

void ForeignBody_Correction_Character::Play() { spine->Loop(WithToy("play")); }

void ForeignBody_Correction_Character::Bad(bool tutorial) {
  _isBad = true;
  isReady = false;
  Get<Collider>()->SetEnabled(true);
  spine->Loop(WithToy("bad"));
  Sound::Play("gunk_11_alarm");
  cry(LineOf("gunk_11_{0}_danger_0{1}"));
  if (selectIdx == kBeads) Sound::Play("gunk_11_bead");
  if (selectIdx == kSlime) Sound::Play("gunk_11_slime");

  _caution->SetActive(true);
  // The sign may still be pulsing from an earlier danger, and that endless tween would work
  // against the new one.
  Tween::Kill(_caution);
  Tween::Scale(_caution, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(Then([this] {
    Tween::Scale(_caution, 1.05f, 0.5f).Linear().Yoyo();
  }));
  if (!tutorial) _tweenBad = Tween::Timer(this, kSecondsToStopIt, Then(&Self::Hurt));
}

void ForeignBody_Correction_Character::OnPress() {
  if (_isBad) Yes();
}

void ForeignBody_Correction_Character::Yes() {
  // Listeners run first, while _isBad is still set.
  calback();
  Clear();
  Sound::Play("gunk_11_touch");
  Say("gunk_11_{0}_stop");
  Spawn(kStopped, Position() + kToChest);
  Spawn(kSignVanishes, _caution->Position());
  PlayOnAfter("01_toy_safety/yes");
}

void ForeignBody_Correction_Character::Hurt() {
  Clear();
  Sound::Play("gunk_11_crash");
  Say("gunk_11_{0}_hurt");
  Spawn(kHurt, Position() + kToChest);
  PlayOnAfter(WithToy("hurt"));
}

void ForeignBody_Correction_Character::Clear() {
  _isBad = false;
  // Without this a child stopped after three seconds would still be hurt one second later. Clear
  // leaves isReady alone; only PlayOnAfter sets it again.
  _tweenBad.Kill();
  _caution->SetActive(false);
  Get<Collider>()->SetEnabled(false);
}

void ForeignBody_Correction_Character::Happy() {
  spine->Loop("01_toy_safety/happy");
  Spawn(kHappy, Position() + kToAboveHead);
  Say("gunk_11_{0}_joy");
}

void ForeignBody_Correction_Character::PlayOnAfter(std::string_view animation) {
  spine->Play(animation).OnComplete(Then([this] {
    Play();
    isReady = true;
  }));
}

std::string ForeignBody_Correction_Character::LineOf(std::string_view key) const {
  // Lines count toys from 0 but WithToy counts from 1, so slime has the line danger_01 and the
  // animation bad_02.
  return Format(key, characterName, selectIdx);
}

void ForeignBody_Correction_Character::Say(std::string_view key) const { say(LineOf(key)); }

void ForeignBody_Correction_Character::Spawn(Effect effect, Vec3 position) {
  // The highest effect is 4, so the list needs five entries, or at() throws.
  InstantiateAt(_particleList.at(effect), position);
}

std::string ForeignBody_Correction_Character::WithToy(std::string_view animation) const {
  return Format("01_toy_safety/{0}_0{1}", animation, selectIdx + 1);
}

void ForeignBody_Correction_Character::Describe(Fields& fields) {
  fields("characterName", characterName);
  fields("spine", spine);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
