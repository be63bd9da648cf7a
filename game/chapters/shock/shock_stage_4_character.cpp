#include "game/chapters/shock/shock_stage_4_character.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr float kSecondsToStopIt = 2;
constexpr Vec3 kToChest{0, 1.1f};
// The shout of stop takes the place of the warning over the child's own head, clear of the lanes beside it.
constexpr Vec3 kToAboveHead{0, 1.45f};
// The socket sparks a little at what is pushed into it, and bursts if nobody stops the child in time.
constexpr float kPushSpark = 0.4f;
constexpr float kShockSpark = 0.8f;
constexpr int kLaneFacingFront = 2;  // the others are turned to face the other way

}  // namespace

void Shock_Stage_4_Character::OnFirstFrame() {
  _input = Get<UserInput>();
  _input->onPress.Add(Then(&Self::OnPress));
}

void Shock_Stage_4_Character::Place(int line) {
  lineIdx = line;
  const Vec3 at = Position();
  SetPosition({posX.at(line), at.y, at.z});
  _spine->SetTurn(line == kLaneFacingFront ? 0.f : 180.f);
}

// It comes up from behind the table and goes back down behind it whole and solid, never see-through: the table, drawn
// in front, hides all of it below the table top, and it is hidden only while it waits down there, out of sight. The
// arm that is drawn over the table is shown only while the child stands at the table; the body's own arm, behind the
// table, is in the same pose, so the arm goes with the body at once on the way up and down.
Tween Shock_Stage_4_Character::WalkTo(float y) {
  _spine->SetAlpha(1);
  _arm->SetAlpha(0);
  return Tween::MoveY(this, y, SPEED).SpeedBased().Linear().OnComplete(Then([this, comingUp = y == kTableY] {
    if (comingUp) {
      _arm->SetAlpha(1);
    } else {
      _spine->SetAlpha(0);
    }
  }));
}

void Shock_Stage_4_Character::Entry(int line, int badIdx, Ref<Skeleton> spark, bool last, Action tutorialCallback) {
  Place(line);
  _spark = std::move(spark);
  _isLast = last;
  _badIdx = badIdx;
  _inTutorial = static_cast<bool>(tutorialCallback);
  isMove = true;
  _input->SetEnabled(false);
  Loop("08_shock_safety/walk");
  WalkTo(kTableY).OnComplete(Then([this, tutorialCallback = std::move(tutorialCallback)] { Act(tutorialCallback); }));
}

void Shock_Stage_4_Character::Act(Action tutorialCallback) {
  _input->SetEnabled(true);
  SetCaution(true);
  Sound::Play(Format("shock_11_{0}", _badIdx));
  Sound::Play(Key("shock_11_{0}_fun"));
  Loop(Format("08_shock_safety/bad_0{0}", _badIdx));
  _spark->SetScale(kPushSpark);
  _spark->SetActive(true);
  _spark->Loop("idle");
  if (tutorialCallback) return tutorialCallback();
  _hurt = Tween::Timer(this, kSecondsToStopIt, Then(&Self::Hurt));
}

void Shock_Stage_4_Character::OnPress() {
  _input->SetEnabled(false);
  SetCaution(false);
  _hurt.Kill();
  _spark->SetActive(false);
  Sound::Stop(Format("shock_11_{0}", _badIdx));
  Sound::Stop(Key("shock_11_{0}_fun"));
  Sound::Play("shock_11_touch");
  _thanked = _waitingForThanks = false;
  Sound::Play(Key("shock_11_{0}_joy_01"), Then([this] {
                _thanked = true;
                if (_waitingForThanks) Exit(false);
              }));
  Spawn(kSignBurst, _caution->Position());
  Spawn(kStopped, _spine->Position() + kToAboveHead);
  clearCallback();
  // The hand comes back off the socket at once, not eased out of the reach.
  _spine->ClearTrack();
  _arm->ClearTrack();
  Loop("08_shock_safety/yes");
  Tween::Timer(this, 1, Then([this] {
                 if (_isLast) return Loop("08_shock_safety/away");
                 if (!_inTutorial || _thanked) return Exit(false);
                 _waitingForThanks = true;
                 Loop("08_shock_safety/away");
               }));
}

void Shock_Stage_4_Character::Hurt() {
  _input->SetEnabled(false);
  SetCaution(false);
  Sound::Play("shock_11_spark");
  Sound::Play(Key("shock_11_{0}_scream"));
  Spawn(kShockFlash, Position() + kToChest);
  _spark->SetScale(kShockSpark);
  _spark->SetActive(true);
  _spark->Loop("idle");
  _arm->Play("hurt");
  _arm->Queue("cry", true);
  _spine->Play("08_shock_safety/hurt").OnComplete(Then([this] {
    _spark->SetActive(false);
    Tween::Timer(this, 1, Then(&Self::Exit, true));
  }));
  _spine->Queue("08_shock_safety/cry", true);
}

void Shock_Stage_4_Character::Exit(bool beforeHurt) {
  if (!beforeHurt) Loop("08_shock_safety/away");
  WalkTo(kAwayY).OnComplete(Then([this] {
    isMove = false;
    lineIdx = -1;
  }));
}

void Shock_Stage_4_Character::SetCaution(bool show) {
  Tween::Kill(_caution);
  if (!show) return _caution->SetScale(0);
  Sound::Play("shock_11_warn");
  Tween::Scale(_caution, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(Then([this] {
    Tween::Scale(_caution, 1.05f, 0.5f).Linear().Yoyo();
  }));
}

void Shock_Stage_4_Character::Clear(int line) {
  Tween::Kill(this);
  _hurt.Kill();
  _input->SetEnabled(false);
  Place(line);
  WalkTo(kTableY);
}

void Shock_Stage_4_Character::ClearEffect() {
  Sound::Play(Key("shock_11_{0}_joy_02"));
  Spawn(kJoy, _spine->Find("Eff")->Position());
  Loop("08_shock_safety/happy");
}

// The arm is a figure of its own, drawn over the table, and moves in step with the body.
void Shock_Stage_4_Character::Loop(std::string_view animation) {
  _spine->Loop(animation);
  const size_t slash = animation.rfind('/');
  _arm->Loop(animation.substr(slash + 1));
}

std::string Shock_Stage_4_Character::Key(std::string_view pattern) const { return Format(pattern, Name()); }

void Shock_Stage_4_Character::Spawn(Effect effect, Vec3 position) { InstantiateAt(_particleList.at(effect), position); }

void Shock_Stage_4_Character::Describe(Fields& fields) {
  fields("spine", _spine);
  fields("arm", _arm);
  fields("caution", _caution);
  fields("particleList", _particleList);
  fields("posX", posX);
  fields("speed", SPEED);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
