// The room's last step: the view widens, and of two ways out the child takes the right one, through the door.
#include "game/chapters/fire/fire_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kWidenSeconds = 0.5f;
// Ruwa flies off to the left over the room, rising a little, whole until she leaves by the side of the screen.
constexpr Vec3 kRuwaAway{-11, 1, 0};
constexpr float kRuwaAwaySeconds = 0.8f;
constexpr Vec3 kBeforeBubbles{1.4f, 1.04f, 0};
constexpr Vec3 kAtDoor{4.84f, 0.27f, 0};
// At the shut door the child is drawn in front of the landing's wall, so that the doorway's edge never cuts him while
// he opens it; once it is open he goes behind the wall again, out through the doorway.
constexpr int kAtDoorOrder = 31;
constexpr float kOutOfRoomX = 8.8f;

}  // namespace

void Fire_Stage_1::WidenView() {
  _touchGuide->RemoveAllObject();
  const Ref<Object> view = Find("Scale");
  Tween::Scale(view, 1, kWidenSeconds).Linear();
  Tween::LocalMove(view, {0, 0, 0}, kWidenSeconds).Linear();
  // Ruwa, who brought the towel, turns and flies off to the left, out by the side of the screen.
  _ruwa->Loop("away");
  Tween::Move(_ruwa, _ruwa->Position() + kRuwaAway, kRuwaAwaySeconds)
      .Ease(platform::Ease::InQuad)
      .OnComplete(Then([this] { _ruwa->SetActive(false); }));
  _character->Loop("09_fire/walk");
  Tween::LocalMove(_character, kBeforeBubbles, _Move_Speed).SpeedBased().Linear().OnComplete(Then(&Self::AskWayOut));
}

void Fire_Stage_1::AskWayOut() {
  _character->Loop("09_fire/idle_02");
  PlayAll({"narr_safe_110", "op_alarm", "fire_7_{0}_move"});
  _quiz->Ask({.rightIdx = 1,
              .right = _atlas.GetSprite("fire_bubble_1"),
              .wrong = _atlas.GetSprite("fire_bubble_0"),
              .onRight = Then(&Self::ChooseStairs),
              .onWrong = Then(&Self::ChooseLift),
              .delay = 0.3f},
             _touchGuide);
}

void Fire_Stage_1::ChooseLift() {
  Play("fire_7_alarm_poof");
  PlayAnswerThenLesson("fire_7_{0}_scream");
  PlayThenLoop(_character, "09_fire/no", "09_fire/idle_02", Then([this] { _quiz->Retry(); }));
}

void Fire_Stage_1::ChooseStairs() {
  Play("fire_7_alarm_select");
  PlayAnswerThenLesson("fire_7_{0}_shy");
  PlayThenLoop(_character, "09_fire/yes", "09_fire/walk", Then(&Self::WalkToDoor));
}

// The lesson follows the first answer only. Both are asked at once, so that the one voice says them in turn, and
// through the sound layer itself, so that they are heard whole even when the child is out of the room before the
// voice is free: they are what this step teaches.
void Fire_Stage_1::PlayAnswerThenLesson(std::string_view voice) {
  Sound::Play(ForChild(voice));
  if (!std::exchange(_isPlay_Narr_Safe_111, true)) Sound::Play("narr_safe_111");
}

// Drawn mirrored from here on, the child is turned to the door as it creeps there, opens it and goes out.
void Fire_Stage_1::WalkToDoor() {
  _waitingOrder = _character->Order();
  _character->SetOrder(kAtDoorOrder);
  _character->SetScaleX(-_character->Scale().x);
  _character->Play("09_fire/to_door");
  Tween::LocalMove(_character, kAtDoor, _Move_Speed).SpeedBased().Linear().OnComplete(Then(&Self::OpenDoor));
}

// The door opens at the animation's event.
void Fire_Stage_1::OpenDoor() { PlayThenLoop(_character, "09_fire/open", "09_fire/walk", Then(&Self::WalkOut)); }

void Fire_Stage_1::WalkOut() {
  _character->SetOrder(_waitingOrder);
  Tween::LocalMoveX(_character, kOutOfRoomX, _Move_Speed).SpeedBased().Linear().OnComplete(Then([this] {
    _character->SetActive(false);
    Clear();
  }));
}

void Fire_Stage_1::HandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep") Play("fire_7_footstep");
  if (event.name == "09_open" || event.name == "open") {
    Play("fire_7_door_open");
    Find<Skeleton>("Scale/Others/Door")->Play("open");
  }
}

}  // namespace Game::Wardling::Scripts::_09_Fire
