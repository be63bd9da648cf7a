// The second stage's last steps: the dry stick that pushes the plug away, and the mop for the puddles.
#include "game/chapters/shock/shock_stage_2.h"
#include "game/common/stage_kit.h"
#include "platform/render/line_renderer.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr std::string_view kDryStick = "shock_quiz_2";
constexpr float kPlugKnockedTurn = 100;
constexpr float kPlugFlightSeconds = 0.8f;
constexpr float kPlugFlightHeight = 1.2f;
// Where the plug comes down, on its side on the dry floor beyond the strip: clear of the water and of Ruwa.
constexpr Vec3 kPlugLandsAt{-3.86f, -1.28f};
constexpr float kMopTurn = 90;
constexpr float kMopOutX = 9.5f;

}  // namespace

// --- The stick ---

void Shock_Stage_2::Wonder() {
  _collider = _ruwa->Get<BoxCollider>();
  _ruwa->Loop("08_shock/think");
  Play("shock_8_ruwa_curious", Playing("narr_safe_106", Then(&Self::OfferSticks)));
}

void Shock_Stage_2::OfferSticks() {
  _stickerBar->selectStickerScale = 0.9f;
  _stickerBar->pressSoundKey = "shock_8_object_select";
  _stickerBar->ShuffleItemImage();
  _stickerBar->In(_touchGuide, Then([this] {
                    _stickerBar->selectSticker->InitObject(Then(&Self::OnPress), Then(&Self::OnRelease),
                                                           Then(&Self::OnDrag),
                                                           TouchDragObject::EObjectType::NormalObject, 1, 0);
                  }));
}

void Shock_Stage_2::DropSticker(const Ref<TouchDragObject>& sticker) {
  Play("shock_8_object_put");
  _stickerBar->ComebackSticker(sticker);
}

// A wrong one jumps back and is crossed out; the quiz goes on.
void Shock_Stage_2::MoveSticker(const Ref<TouchDragObject>& sticker) {
  if (!Util::IsContains(sticker->TouchCollider(), _collider->Center())) return;
  _stickerBar->QuizResult(_stickerBar->selectStickerResourcesName == kDryStick, Then(&Self::TakeStick));
}

void Shock_Stage_2::TakeStick() {
  Play("shock_8_object_stick");
  Spawn(kPress, Util::GetSlotWorldPos(_ruwa, "stick"));
  UISetter::SetAttachment(_ruwa, "stick", "stick");
  _ruwa->Loop("08_shock/idle_03");
  Play("narr_safe_107", Then([this] {
         Play("shock_8_ruwa_hoi");
         PlayThenLoop(_ruwa, "08_shock/out", "08_shock/idle_03");
       }));
  After(1, [this] { _stickerBar->Out(); });
}

// At the event "plug" of Ruwa's swing.
void Shock_Stage_2::KnockPlugAway() {
  if (!InStep(Step::Stick)) return;
  Play("shock_8_plug_throw");
  const Ref<Skeleton> plug = Find<Skeleton>("Plug");
  Tween::Rotate(plug, kPlugKnockedTurn, kPlugFlightSeconds).OnComplete(Later(0.5f, &Self::StartStep, Step::Mop));
  FlingPlug(plug);
}

// It flies out of the strip, tumbling, and lands on the dry floor; its cable comes along, from under its middle to
// where it runs off by the wall, and lies as "Lying" shows once the plug is down.
void Shock_Stage_2::FlingPlug(const Ref<Skeleton>& plug) {
  // Its sparks were slowed as the power went off; the tumble keeps to the flight's own pace.
  plug->SetTimeScale(1);
  plug->Play("knocked");
  Tween::Jump(plug, kPlugLandsAt, kPlugFlightHeight, kPlugFlightSeconds).Linear();
  const Ref<LineRenderer> cable = Find<LineRenderer>("Cable");
  const std::vector<Vec2> from = cable->Points();
  const std::vector<Vec2> to = cable->Find<LineRenderer>("Lying")->Points();
  const platform::Bone body = plug->FindBone("body");
  Tween::Value(this, 0, 1, kPlugFlightSeconds, [body, cable, from, to](float t) {
    std::vector<Vec2> points(from.size());
    for (size_t i = 0; i < points.size(); ++i) points[i] = Lerp(from[i], to[i], t);
    points.front() = body.WorldPosition().XY();
    cable->SetPoints(std::move(points));
  }).Linear();
}

// --- The mop ---

void Shock_Stage_2::OfferMop() {
  _clearCnt = 0;
  _handMop->SetActive(true);
  _waterPopup->Show(Then([this] {
    _waters = _waterPopup->popupBack->Find("Water")->GetAllInChildren<Shock_Stage_2_Water>();
    for (const auto& water : _waters) water->OnDie = Then(&Self::OnWaterDie);
    BringHand(_hand, "shock_9_hand_in").OnComplete(Then(&Self::ArmMop));
  }));
}

void Shock_Stage_2::ArmMop() {
  _handMop->SetParent(this);
  Arm(_handMop, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  Hint(_handMop, "shock_9_towel_guide");
}

void Shock_Stage_2::PressMop() {
  _touchGuide->Pause();
  UISetter::SetActive(_handMop->particle, true);
  if (!_hand->IsActiveSelf()) return;
  Tween::Rotate(_handMop, kMopTurn, 0.3f);
  SendHandOut(_hand, "shock_9_hand_out");
}

// Only a mop that moves dries anything.
void Shock_Stage_2::Mop() {
  const Ref<Collider> mop = _handMop->TouchCollider();
  for (const auto& water : _waters) {
    if (Util::IsIntersects(water->collider, mop)) water->OnCollision(mop->Center());
  }
}

void Shock_Stage_2::OnWaterDie(const Ref<Shock_Stage_2_Water>&) {
  if (++_clearCnt < std::ssize(_waters)) return;
  Disarm(_handMop);
  Find("Water")->SetActive(false);
  After(0.3f, &Self::TakeMopAway);
}

void Shock_Stage_2::TakeMopAway() {
  UISetter::ObjectOut(_handMop, kMopOutX, kHorizontal, 0.6f, "shock_9_towel_out").OnComplete(Later(0.3f, [this] {
    _waterPopup->Hide(Later(0.2f, &Self::LightsOn));
  }));
}

void Shock_Stage_2::LightsOn() {
  PlayAll({"shock_9_ruwa_praise", "shock_9_particle"});
  Tween::Fade(Find<SpriteRenderer>("BG/Dark"), 0, 0.3f);
  Spawn(kCelebration);
  _ruwa->Loop("08_shock/joy_02");
  ClearAfter(2);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
