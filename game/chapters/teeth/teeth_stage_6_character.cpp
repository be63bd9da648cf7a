#include "game/chapters/teeth/teeth_stage_6_character.h"

#include <algorithm>

#include "game/common/particle_scaler.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

enum Effect { kTapEffect, kCrashEffect, kSafeEffect };

// In the frame of the copy's parent, which the scene scales to the slide's picture.
constexpr Vec3 kSlide{6.435f, -7.66f};
// From the end of the chute on along its flat foot to the lip, and a low hop from there forward onto the grass, its
// shoes below the ends of the chutes behind, clear of the bush at the right; then a set way along the ground, in behind
// that bush, where it goes out of sight, and on past the right edge of the widest screen.
constexpr Vec3 kToLip{1.9f, -0.15f};
constexpr Vec3 kStepOff{3.6f, -1.9f};
constexpr float kOutOfSight = 11.2f;  // along the ground: from here on the bush hides the whole child
constexpr float kFadeSeconds = 0.2f;
constexpr float kLowestGround = -2.7f;  // where the front chute's children land, clear of the screen's bottom
constexpr float kHop = 0.4f;
constexpr float kToLipSeconds = 0.25f;
constexpr float kHopSeconds = 0.35f;
constexpr float kRunDistance = 11.36f;
constexpr float kSlideSpeed = 3.5f;
constexpr float kFastSlideSpeed = 4;
constexpr int kFastChance = 90;         // of 100: a draw at least this slides fast
constexpr float kLastTapShare = 0.95f;  // of the slide
constexpr float kTutorialStopShare = 0.75f;
// At the end one still on its way down gets to the foot within this, and so is off it and out of the way before the
// chosen child sets off down the middle chute a second after the last tap; one behind it gets there once the first has
// hopped off and run on clear of that foot.
constexpr float kHurriedSeconds = 0.5f;
constexpr float kRunClearSeconds = 0.25f;
constexpr float kRunSpeed = 6;  // off the screen in about the time the children took before
constexpr int kRunOrder = 15;
// The chosen child, down at the end, walks on from where it landed to the right, clear of the chutes' foot where the
// next would come down, and cheers there, on the grass in front of the bush at the right.
constexpr Vec3 kClearOfTheFoot{2.6f, 0};
constexpr float kWalkClearSeconds = 0.8f;
constexpr int kCheerOrder = 17;

}  // namespace

void Teeth_Stage_6_Character::SetUp(Vec3 startPos, int sortingLayer) {
  _spineName = _spine->Name();
  if (const size_t clone = _spineName.find("(Clone)"); clone != std::string::npos) _spineName.erase(clone);
  _input = Get<UserInput>();
  _input->onPress.Add(Then(&Self::OnPress));
  _spine->SetDefaultMix(0);
  SetLocalPosition(startPos);
  Get<SortingGroup>()->SetOrder(sortingLayer);
}

void Teeth_Stage_6_Character::TakePose(int badIdx) {
  After(1, [this] {
    Sound::Play("tooth_11_slide_down");
    Say(Format("tooth_11_{0}_fun", _spineName));
  });
  _spine->Loop(Format("03_teeth_safety/bad_0{0}", badIdx));
  const Rect bounds = _spine->LocalBounds();
  const auto box = Get<BoxCollider>();
  box->SetSize(bounds.Size());
  box->SetOffset(bounds.Center());
  _input->RefreshColliderData();
}

// Gathering speed down the slope and slowing on the flat at its foot; off the top quickly enough that the next one
// down, who starts there soon after, keeps clear of it.
Tween Teeth_Stage_6_Character::Slide(Vec3 startPos, float speed) {
  _foot = startPos + kSlide;
  _slideSeconds = kSlide.Length() / speed;
  tween = Tween::LocalMove(this, _foot, speed).SpeedBased().Ease(Ease::InOutSine);
  return tween;
}

void Teeth_Stage_6_Character::Create(Vec3 startPos, int badIdx, int sortingLayer) {
  SetUp(startPos, sortingLayer);
  const bool isFast = (draws ? *draws : Random::Shared()).Range(0, 100) >= kFastChance;
  TakePose(badIdx);
  Slide(startPos, isFast ? kFastSlideSpeed : kSlideSpeed)
      .OnUpdate(Then([this] {
        if (tween.Progress() >= kLastTapShare) _input->SetEnabled(false);
      }))
      .OnComplete(Then([this] {
        if (!_isSuccess) LandUnsafe();
        RunOff({});
      }));
}

void Teeth_Stage_6_Character::TutorialCreate(Vec3 startPos, int badIdx, int sortingLayer, Action showTuto,
                                             Action clear) {
  SetUp(startPos, sortingLayer);
  TakePose(badIdx);
  _input->SetEnabled(false);
  _isTuto = true;
  Slide(startPos, kSlideSpeed)
      .OnUpdate(Then([this, showTuto = std::move(showTuto)] {
        if (_isTutoStopCheck || tween.Progress() < kTutorialStopShare) return;
        _input->SetEnabled(true);
        tween.SetTimeScale(0);
        _isTutoStopCheck = true;
        showTuto();
      }))
      .OnComplete(Then([this, clear = std::move(clear)] { RunOff(clear); }));
}

void Teeth_Stage_6_Character::ClearCreate(Vec3 startPos, int sortingLayer, float late, Action clear,
                                          const Ref<Teeth_Stage_6_Character>& sliding) {
  // One that is on its way down already goes on down its own chute, calmly, as this one.
  Vec3 from = startPos;
  _foot = startPos + kSlide;
  Ease ease = Ease::InOutSine;
  if (sliding) {
    from = sliding->LocalPosition();
    _foot = sliding->_foot;
    ease = Ease::OutSine;
    sliding->Destroy();
  }
  SetUp(from, sortingLayer);
  _input->SetEnabled(false);
  After(1, [this] {
    Sound::Play("tooth_11_slide_down");
    Say(Format("tooth_11_{0}_yeh", _spineName));
  });
  _caution->SetActive(false);
  _spine->Loop("03_teeth_safety/good");
  // It hops off onto the grass as the praise begins, and cheers there. One that is late sits down when it gets to the
  // chute, and makes up the time on the way down.
  if (late > 0) _spine->SetAlpha(0);
  const float seconds = kSlide.Length() / kSlideSpeed;
  tween =
      Tween::LocalMove(this, _foot, std::max(seconds - late, seconds / 2)).Ease(ease).Delay(late).OnStart(Then([this] {
        _spine->SetAlpha(1);
      }));
  tween.OnComplete(Then([this, clear = std::move(clear)] {
    const Vec3 above = _spineName == "bell" ? Vec3{-0.5f, 1.9f} : Vec3{-0.5f, 2.3f};
    InstantiateAt(_particleList.at(kSafeEffect), Position() + above, this);
    HopOff();
    _spine->Play("03_teeth_safety/step_off").OnComplete(Then(&Self::WalkClearOfTheFoot));
    clear();
  }));
}

void Teeth_Stage_6_Character::WalkClearOfTheFoot() {
  Get<SortingGroup>()->SetOrder(kCheerOrder);
  _spine->Loop("03_teeth_safety/walk");
  Tween::LocalMove(this, _ground + kClearOfTheFoot, kWalkClearSeconds).Linear().OnComplete(Then([this] {
    _spine->Loop("03_teeth_safety/happy");
  }));
}

void Teeth_Stage_6_Character::LandUnsafe() {
  InstantiateAt(_particleList.at(kCrashEffect), Position() + Vec3{-0.45f, 0.7f});
  Sound::Play("tooth_11_crash");
  Say(Format("tooth_11_{0}_scream", _spineName));
}

// Each steps off the chute onto the grass and runs on along it at once, out of the way of the next one down: the
// tapped hop off happily, the others tumble off and run on hurt. The first one, with nobody behind, cheers there.
void Teeth_Stage_6_Character::RunOff(Action then) {
  Find("08_mini_tail")->SetActive(false);
  _caution->SetActive(false);
  _gone = std::move(then);
  HopOff();
  _spine->Play(_isSuccess ? "03_teeth_safety/step_off" : "03_teeth_safety/tumble").OnComplete(Then([this] {
    if (!_isTuto) return RunAlong();
    _spine->Play("03_teeth_safety/cheer_on_grass").OnComplete(Then(&Self::RunAlong));
  }));
}

void Teeth_Stage_6_Character::HopOff() {
  const Vec3 lip = LocalPosition() + kToLip;
  _ground = LocalPosition() + kStepOff;
  _ground.y = std::max(_ground.y, kLowestGround);
  Tween::LocalMove(this, lip, kToLipSeconds).Linear().OnComplete(Then([this] {
    Tween::LocalJump(this, _ground, kHop, kHopSeconds).Linear();
  }));
}

void Teeth_Stage_6_Character::RunAlong() {
  Get<SortingGroup>()->SetOrder(kRunOrder);
  _spine->Loop(_isSuccess ? "03_teeth_safety/run" : "03_teeth_safety/run_sore");
  Tween::Fade(_spine, 0, kFadeSeconds).Delay(std::max(0.f, (kOutOfSight - _ground.x) / kRunSpeed));
  Tween::LocalMove(this, {_ground.x + kRunDistance, _ground.y}, kRunSpeed)
      .SpeedBased()
      .Linear()
      .OnComplete(Then([this] {
        const Action done = _gone ? _gone.Take() : outCalback.Take();
        Destroy();
        done();
      }));
}

void Teeth_Stage_6_Character::OnPress() {
  Sound::Play("tooth_11_correct");
  Say(Format("tooth_11_{0}_joy", _spineName));
  InstantiateAt(_particleList.at(kTapEffect), Position() + Vec3{-0.2f, 1}, this);
  const auto burst = Find<ParticleScaler>("12_mini_spread_burst");
  burst->ParticleScaleChange(0.7f);
  burst->SetActive(true);
  _isSuccess = true;
  _input->SetEnabled(false);
  _caution->SetActive(false);
  _spine->Loop("03_teeth_safety/good");
  calback();
  if (_isTuto) tween.SetTimeScale(1);
}

void Teeth_Stage_6_Character::Clear() {
  _input->SetEnabled(false);
  _caution->SetActive(false);
  Find("08_mini_tail")->SetActive(false);
  if (!_isSuccess && tween.Progress() < 1) _spine->Loop("03_teeth_safety/good");
  _isSuccess = true;
}

float Teeth_Stage_6_Character::SecondsToTheFoot() const {
  return tween.IsPlaying() ? (1 - tween.Progress()) * _slideSeconds : 0;
}

float Teeth_Stage_6_Character::HurryDown(float earliest) {
  if (!tween.IsPlaying()) return 0;
  const float left = SecondsToTheFoot();
  const float arrival = std::max(std::min(left, kHurriedSeconds), earliest);
  if (arrival > 0 && arrival != left) tween.SetTimeScale(left / arrival);
  return arrival + kToLipSeconds + kHopSeconds + kRunClearSeconds;
}

// Its lines are the stage's: one still waiting for the voice when the stage ends is left out, not when this child
// has run off.
void Teeth_Stage_6_Character::Say(std::string_view key) const {
  if (asker) {
    Sound::Say(*asker, key);
  } else {
    Sound::Play(key);
  }
}

void Teeth_Stage_6_Character::Describe(Fields& fields) {
  fields("spine", _spine);
  fields("caution", _caution);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
