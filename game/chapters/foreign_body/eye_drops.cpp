// Three drops into each eye take the redness away.

#include "game/chapters/foreign_body/foreign_body_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr int kDropsForAnEye = 3;
constexpr float kSqueezeSeconds = 0.5f;  // until the drop leaves the nozzle
constexpr float kDropBelowNozzle = 0.6f;
constexpr float kDropSeconds = 0.3f;
constexpr Vec3 kLeftEyeToNose{0.71f, 0};
constexpr Vec3 kTrayOnBath{3.9f, -2.2f};  // the tray stands on the rim of the bath

}  // namespace

void ForeignBody_Stage_2::OfferDropper() {
  _eyeDropCollider = _eyeDrop->Find<BoxCollider>("EyeDropCollider");
  _eye_r_collider = _eye_r->Find<BoxCollider>("EyeDropCollider");
  _eye_l_collider = _eye_l->Find<BoxCollider>("EyeDropCollider");
  _character->Loop("idle_01");
  _eyeDrop->SetActive(true);
  _hand->Find("Tray")->SetActive(true);
  _hand->SetLocalX(kTrayOnBath.x);
  _hand->destPos.y = kTrayOnBath.y;
  BringHand(_hand, "gunk_6_hand_in").OnComplete(Then(&Self::OpenDropper));
}

void ForeignBody_Stage_2::OpenDropper() {
  Play("gunk_6_cap");
  PlayThenLoop(_eyeDrop->Get<Skeleton>(), "open", "idle_02", Then(&Self::ArmTool, _eyeDrop));
}

void ForeignBody_Stage_2::AimDropper() {
  const auto isOver = [this](const Ref<BoxCollider>& eye, int drops) {
    return _eyeDropGrap && drops < kDropsForAnEye && Util::IsIntersects(_eyeDropCollider, eye);
  };
  _isEyeDropCollision_l = isOver(_eye_l_collider, _dropCnt_l);
  _isEyeDropCollision_r = isOver(_eye_r_collider, _dropCnt_r);
  if (_isEyeDropCollision_l) Squeeze(true);
  if (_isEyeDropCollision_r) Squeeze(false);
}

void ForeignBody_Stage_2::Squeeze(bool left) {
  if (_eyeDrop->spine->AnimationName() != "idle_02") return;
  Play("gunk_6_tear_drop");
  PlayThenLoop(_eyeDrop->spine, "drop", "idle_02");
  After(kSqueezeSeconds, &Self::CheckEyeDrop, left);
}

// The drop counts only if the dropper has stayed over that eye.
void ForeignBody_Stage_2::CheckEyeDrop(bool left) {
  if (!(left ? _isEyeDropCollision_l : _isEyeDropCollision_r)) return;
  const int drops = ++(left ? _dropCnt_l : _dropCnt_r);
  Play("gunk_6_tear_particle");

  const auto drop = (left ? _eye_l : _eye_r)->Find<SpriteRenderer>("EyeDrop");
  const Vec3 nozzle = _eyeDropCollider->Position();
  drop->SetPosition({nozzle.x, nozzle.y - kDropBelowNozzle, drop->Position().z});
  drop->SetAlpha(1);
  Spawn(kDropFalls, drop->Position());
  Tween::Scale(drop, 1, kDropSeconds).From(0.f).OnComplete(Then(&Self::Soothe, left, drops));
  if (_dropCnt_l + _dropCnt_r == 2 * kDropsForAnEye) FinishDrops();
}

void ForeignBody_Stage_2::Soothe(bool left, int drops) {
  const Ref<Object>& eye = left ? _eye_l : _eye_r;
  const std::string_view side = left ? "l" : "r";
  Tween::Fade(eye->Find<SpriteRenderer>("EyeDrop"), 0, kDropSeconds);
  Spawn(kDropLands, eye->Position());
  Log::Info("_dropCnt_{0}:{1}", side, drops);
  const float redness = 1 - static_cast<float>(drops) / kDropsForAnEye;
  UISetter::SetSlotAlpha(_character, Format("{0}_eye_red_{1}", _charName, side), redness, kDropSeconds);
  // The dropper's nozzle points inwards from the outer side of each eye, so that Mabu holds it from beside the face:
  // after the right eye it turns round for the left.
  if (!left && drops == kDropsForAnEye && _dropCnt_l < kDropsForAnEye) TurnRound(_eyeDrop, /*facingRight=*/true);
}

void ForeignBody_Stage_2::FinishDrops() {
  _eyeDropGrap = false;
  Disarm(_eyeDrop);
  _touchGuide->Pause();
  After(0.3f, [this] {
    Play("gunk_6_particle");
    Spawn(kDropsDone, _eye_l->Position() + kLeftEyeToNose);
    // It fades in Mabu's hand, and he flies back to his place.
    Play("gunk_6_tear_out");
    Tween::Fade(_eyeDrop->Get<Skeleton>(), 0, InOutObject::kSlideSeconds).Linear().OnComplete(Then([this] {
      _eyeDrop->SetActive(false);
    }));
  });
  After(2.3f, &Self::NoticeNose);
}

// The doctor walks in from the left, from wholly off the screen, to stand by the sink.
void ForeignBody_Stage_2::CallDoctor() {
  constexpr float kFromX = -10.5f;
  constexpr float kWalkSeconds = 1.6f;
  const Vec3 place = _doctor->LocalPosition();
  _doctor->SetLocalPosition({kFromX, place.y, place.z});
  _doctor->SetActive(true);
  _doctor->Loop("walk");
  Tween::LocalMoveX(_doctor, place.x, kWalkSeconds).Linear().OnComplete(Then([this] { _doctor->Loop("idle"); }));
}

void ForeignBody_Stage_2::NoticeNose() {
  _character->Loop("hurt");
  CallDoctor();
  Play("gunk_7_{0}_scream", Then(&Self::StartStep, Step::Pump));
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
