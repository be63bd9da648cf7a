#include "game/chapters/burn/burn_stage_2.h"

#include "game/common/stage_kit.h"
#include "module/hands_guide/hands_guide_drag.h"

namespace Game::Wardling::Scripts::_07_Burn {
namespace {

using Tarvo::Module::HandsGuide::Scripts::HandsGuideDrag;

constexpr float kSlide = 0.6f;
constexpr float kHoldReach = 2.5f;  // how far out each of Vuvu's hands comes in from, holding the splint
constexpr float kHoldSeconds = 0.3f;
constexpr float kZoom = 0.3f;
constexpr float kBackgroundZoom = 4.6f;
// Where the room goes as it comes nearer: the sitting child's swollen shin ends where the close-up shows it.
constexpr Vec3 kBackgroundZoomed{-3.9f, 11.3f};
constexpr Vec3 kRouZoomed{-2.08f, -0.97f};
constexpr Vec3 kOtherZoomed{-1.34f, -1.12f};
constexpr float kIceBagSunk = 0.5f;  // where the ice bag settles as it cools, over the whole swelling
constexpr float kCoolSeconds = 4;
// As the cooling ends a grown-up's hand reaches in from the right and takes the ice bag, which it carries away.
constexpr Vec3 kGripReach{3, 0};
constexpr float kGripSeconds = 0.35f;
// Up close the tray comes up by the right edge, a little smaller, clear of the good foot.
constexpr Vec3 kTrayByEdge{5.25f, 0};  // x only
constexpr float kTrayScale = 0.92f;
constexpr float kIceBagTrayRise = 0.6f;  // the low bag comes up a little higher, nearer the swelling
// In the popup a smaller tray brings the cup up at the left, where the ice tray was, whole inside the popup's rim and
// clear of the bag: the middle of the space between them and the lowest place inside the rim, in the popup's own units.
constexpr float kCupTrayX = -2.47f;
constexpr float kPopupInnerBottom = -2.5f;
constexpr float kCupTrayScale = 0.62f;
constexpr Vec3 kCupTray{0, -0.4f};  // under the cup, its lip over the cup's foot
constexpr Vec3 kTray{0, -0.2f};
constexpr float kCupTrayFoot = 0.76f;   // from its holder down to the lip, and a little room
constexpr Vec3 kJoyAtLegs{2.0f, 0.3f};  // from the sitting child's seat to its legs, in the room

}  // namespace

void Burn_Stage_2::Init() {
  _character = ShowChild();
  _characterLeg = _character->Find<Skeleton>("Leg");
  _face = _character->Find<Skeleton>("Face/Head");
  _vuvu = Find<Skeleton>("BG/0/Vuvu");
  _characterStartPos = _character->LocalPosition();
  _characterStartScale = Vec3(_character->Scale(), 1);

  _broke = Find("Char/Broke");
  UISetter::SetSprite(_broke->Find("Image"), _atlas, ForChild("burn_broke_0_{0}"));
  Util::AttachToBone(_characterLeg, ForChild("{0}_broke_0"), _broke, true, true, true);
  // The room shows the child from the side; the close-up's figure, drawn from above, shows only up close.
  _side = ShowChild<Skeleton>("BG/0/Side_{0}");
  _character->SetActive(false);
  _broke->SetActive(false);

  _popup = Find<GamePopup>("Popup");
  _mold = _popup->popupBack->Find<InOutObject>("Mold");
  _ices = _mold->GetAllInChildren<TouchDragObject>(Search::All);
  _bag = _popup->popupBack->Find<Skeleton>("Bag");
  _hand = Find<InOutObject>("Hand");
  _handRest = _hand->destPos;
  _cup = _hand->Find<TouchDragObject>("Cup");
  _handIceBag = _hand->Find<TouchDragObject>("Bag");
  _bagDotLine = Find<SpriteRenderer>("Char/BagDot");
  _handBandage = _hand->Find<TouchDragObject>("Bandage");
  _bandages = _characterLeg->Find("Bandage")->GetAllInChildren<Burn_Stage_2_Bandage>(Search::All);
  for (int i = 0; i < 2; ++i) {
    _cushionDotLine[i] = Find<SpriteRenderer>(Format("Char/Cushion/{0}", i));
    _handCushion[i] = _hand->Find<TouchDragObject>(Format("Cushion_{0}", i));
  }
  for (const Ref<Burn_Stage_2_Bandage>& layer : _bandages) {
    layer->pressCallBack = Then([this] { _handGuideDrag->Pause(); });
    layer->releaseCallBack = Then([this] { _handGuideDrag->Play(kNextHint); });
  }

  Play("burn_9_{0}_sick");
  Speak(_vuvu, "narr_safe_91", "talk", "idle", Then(&Burn_Stage_2::StartStep, Step::IceCubes));
}

void Burn_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::IceCubes: return _popup->Show(Then(&Burn_Stage_2::BringTray));
    case Step::Water: return BringCup();
    case Step::IceBag: return ZoomIn();
    case Step::Bandage: return BringBandage();
    case Step::Cushion_0:
      Play("burn_13_leg_up");
      LoopChild("07_burn/idle_02");
      return BringCushion();
    case Step::Cushion_1: return BringCushion();
    case Step::RaiseLeg: return RaiseLeg();
  }
}

// --- Four ice cubes into the bag ---

void Burn_Stage_2::BringTray() {
  _mold->SlideIn("burn_9_ice_in", kHorizontal).OnComplete(Then([this] {
    for (const Ref<TouchDragObject>& cube : _ices) {
      cube->InitObject(Then(&Burn_Stage_2::PressCube), Then(&Burn_Stage_2::ReleaseCube), Then(&Burn_Stage_2::DragCube),
                       TouchDragObject::EObjectType::NormalObject, 1.2f, 13);
    }
    SwitchCubesOn(true);
    _collider = _bag->Get<Collider>();
    PointAtCube();
    _handGuideDrag->Play(kFirstHint);
  }));
}

void Burn_Stage_2::SwitchCubesOn(bool on) {
  for (const Ref<TouchDragObject>& cube : _ices) cube->SetEnabled(on);
}

void Burn_Stage_2::PointAtCube() {
  if (_ices.empty()) return;
  _handGuideDrag->obj->Get<HandsGuideDrag>()->startSpot = Ref<Object>(_ices.front()->GetObject());
}

void Burn_Stage_2::PressCube(const Ref<TouchDragObject>& cube) {
  _handGuideDrag->Pause();
  UISetter::SetSprite(cube, _atlas, "burn_ice");
  cube->RefreshColliderData();
  for (const Ref<TouchDragObject>& other : _ices) {
    if (other != cube) other->SetEnabled(false);
  }
  Spawn(kIceSparkle, cube->Position());
  UISetter::Ggulung(_mold);
}

void Burn_Stage_2::ReleaseCube(const Ref<TouchDragObject>& cube) {
  cube->ComeBack(Then([this, cube] {
    UISetter::SetSprite(cube, _atlas, "burn_mold_ice");
    UISetter::Ggulung(_mold);
    SwitchCubesOn(true);
    _handGuideDrag->Play(kNextHint);
  }));
}

void Burn_Stage_2::DragCube(const Ref<TouchDragObject>& cube) {
  if (!Util::IsIntersects(cube->TouchCollider(), _collider)) return;
  cube->SetParent(_bag);
  cube->Release(false);
  std::erase(_ices, cube);
  After(0.2f, [cube] { cube->sprite->SetOrder(4); });
  Play("burn_9_cube_in");
  Tween::Spin(cube, static_cast<float>(360 + Random::Range(-15, 15)), 0.5f).Linear();
  Tween::Jump(cube, Util::GetBoneWorldPos(_bag, Format("ice_{0}", _clearCnt)), 3, 0.5f)
      .Linear()
      .OnComplete(Then(&Burn_Stage_2::DropIn, cube));
}

// Until it lands no other cube can be taken, so no two share a place in the bag.
void Burn_Stage_2::DropIn(const Ref<TouchDragObject>& cube) {
  ++_clearCnt;
  Spawn(kIceSparkle, cube->Position());
  UISetter::Ggulung(_bag);
  if (_clearCnt < kCubes) {
    SwitchCubesOn(true);
    PointAtCube();
    _handGuideDrag->Play(kNextHint);
    return;
  }
  _mold->SlideOut("burn_9_ice_out", kHorizontal).Delay(0.5f).OnComplete(Then([this] {
    Tween::LocalMoveX(_bag, 0, 0.3f).Linear().OnComplete(Then(&Burn_Stage_2::StartStep, Step::Water));
  }));
}

// --- A cup of water, which makes it an ice bag ---

void Burn_Stage_2::BringCup() {
  const Ref<Object> panel = _popup->popupBack;
  const float scale = panel->WorldScale().x;
  const Ref<Object> tray = _hand->Find("Tray");
  tray->SetScale(kCupTrayScale);
  tray->SetLocalPosition(kCupTray);
  _hand->SetPosition({panel->Position().x + kCupTrayX * scale, _hand->Position().y, 0});
  _hand->destPos.y = panel->Position().y + kPopupInnerBottom * scale + kCupTrayFoot;
  _hand->SlideIn("burn_10_hand_in").Delay(0.2f).OnComplete(Then(&Burn_Stage_2::ArmCup));
}

void Burn_Stage_2::ArmCup() {
  _cup->SetParent(this);
  Arm(_cup, Then(&Burn_Stage_2::DragCup));
  Hint(_cup, "burn_10_cup_guide");
}

void Burn_Stage_2::DragCup() {
  if (!Util::IsIntersects(_cup->TouchCollider(), _collider)) return;
  _cup->SetParent(_bag);
  _cup->Release(false);
  _touchGuide->RemoveObject(_cup);
  UISetter::ObjectDirectMove(_cup, Util::GetBoneWorldPos(_bag, "cup"), 0.3f).OnComplete(Then(&Burn_Stage_2::PourWater));
}

void Burn_Stage_2::PourWater() {
  Play("burn_10_cup_pour");
  const auto cup = _cup->Get<Skeleton>();
  cup->SetOrder(4);
  _bag->Play("water");
  _bag->Find<Skeleton>("Front")->Play("water");
  cup->Play("water").OnComplete(Then([this] {
    UISetter::ObjectOut(_cup, 9, !kVertical, kSlide, "burn_10_cup_out")
        .Delay(0.2f)
        .OnComplete(Later(0.2f, &Burn_Stage_2::MakeIceBag));
  }));
}

void Burn_Stage_2::MakeIceBag() {
  Play("burn_10_ice_poof");
  // The puff rises about the finished bag, well inside the popup.
  const Ref<Object> iceBag = _popup->popupBack->Find("IceBag");
  Spawn(kIceBagMade, iceBag->Position());
  _bag->SetActive(false);
  iceBag->SetActive(true);
  After(1.8f, [this] { _popup->Hide(Later(0.2f, &Burn_Stage_2::StartStep, Step::IceBag)); });
}

// --- The ice bag on the swelling ---

void Burn_Stage_2::ZoomIn() {
  ShowCloseUp();
  const Vec3 closeUp = _charName == "rou" ? kRouZoomed : kOtherZoomed;
  Zoom(_character, closeUp, {1, 1}, kBackgroundZoomed, kBackgroundZoom).OnComplete(Then([this] {
    _side->SetActive(false);
    _character->SetActive(true);
    _broke->SetActive(true);
    _face->Parent()->SetActive(true);
    UISetter::Ggulung(_face->Parent());
    Play("narr_safe_92");
    After(0.3f, &Burn_Stage_2::BringIceBag);
  }));
  Tween::Scale(_broke->Find("Image"), 1, kZoom).Linear();
}

void Burn_Stage_2::BringIceBag() {
  const Ref<Object> tray = _hand->Find("Tray");
  tray->SetScale(kTrayScale);
  tray->SetLocalPosition(kTray);
  _hand->SetPosition({kTrayByEdge.x, _hand->Position().y, 0});
  _hand->destPos.y = _handRest.y + kIceBagTrayRise;
  Play("burn_11_blink");
  UISetter::BlinkOutline(_bagDotLine);
  _handIceBag->SetActive(true);
  _hand->SlideIn("burn_11_hand_in").OnComplete(Then(&Burn_Stage_2::ArmIceBag));
}

void Burn_Stage_2::ArmIceBag() {
  _handIceBag->SetParent(this);
  Arm(_handIceBag, Then(&Burn_Stage_2::DragIceBag));
  Hint(_handIceBag, "burn_11_icepack_guide");
  _collider = _bagDotLine->Get<Collider>();
}

void Burn_Stage_2::DragIceBag() {
  if (!Util::IsContains(_handIceBag->TouchCollider(), Vec3(_collider->GetBounds().Center()))) return;
  Disarm(_handIceBag);
  Play("burn_11_icepack_stick");
  Tween::Jump(_handIceBag, _bagDotLine->Position(), 2, 0.3f).Linear().OnComplete(Then(&Burn_Stage_2::CoolFracture));
}

void Burn_Stage_2::CoolFracture() {
  _bagDotLine->SetActive(false);
  Spawn(kLaid, _handIceBag->Position());
  UISetter::Ggulung(_handIceBag).OnComplete(Then(&Burn_Stage_2::ShrinkSwelling));
}

void Burn_Stage_2::ShrinkSwelling() {
  Play("burn_11_icepack");
  // The swelling goes down towards the shin's edge but stays, under the splint and the bandage, until the room is seen
  // again.
  Tween::Scale(_broke->Find("Image"), Vec2{0.45f, 0.75f}, kCoolSeconds).Linear();
  const Ref<Node> grip = _handIceBag->Find("Grip");
  Tween::LocalMove(grip, grip->LocalPosition(), kGripSeconds)
      .From(grip->LocalPosition() + kGripReach)
      .Delay(kCoolSeconds - kGripSeconds)
      .Ease(Ease::OutQuad)
      .OnStart(Then([grip] { grip->SetActive(true); }));
  Tween::LocalMoveY(_handIceBag, kIceBagSunk, kCoolSeconds).Linear().OnComplete(Then([this] {
    UISetter::ObjectOut(_handIceBag, 9.5f, !kVertical, kSlide, "burn_11_icepack_out")
        .Delay(0.1f)
        .OnComplete(Then(&Burn_Stage_2::StartStep, Step::Bandage));
  }));
}

// --- The bandage roll onto the leg, and its layers ---

void Burn_Stage_2::BringBandage() {
  Play("narr_safe_93");
  _hand->SetPosition({kTrayByEdge.x, _hand->Position().y, 0});
  _hand->destPos.y = _handRest.y;
  _handBandage->SetActive(true);
  _hand->SlideIn("burn_12_hand_in").Delay(0.2f).OnComplete(Then(&Burn_Stage_2::ArmBandage));
}

void Burn_Stage_2::ArmBandage() {
  _handBandage->SetParent(this);
  Arm(_handBandage, Then(&Burn_Stage_2::DragBandage));
  Hint(_handBandage);
  _collider = _characterLeg->Get<Collider>();
}

void Burn_Stage_2::DragBandage() {
  if (!Util::IsIntersects(_handBandage->TouchCollider(), _collider)) return;
  _handBandage->Release(false);
  _touchGuide->RemoveObject(_handBandage);
  Play("burn_12_band_stick");
  const Ref<Burn_Stage_2_Bandage> first = _bandages.front();
  Tween::Rotate(_handBandage, first->GetRotateZ(), 0.3f).Linear();
  UISetter::ObjectDirectMove(_handBandage, first->StartPos(), 0.3f).OnComplete(Then(&Burn_Stage_2::StartLayers));
}

void Burn_Stage_2::StartLayers() {
  _handBandage->SetActive(false);
  _startSpot = AddChild("StartSpot");
  _endSpot = AddChild("EndSpot");
  const auto guide = _handGuideDrag->obj->Get<HandsGuideDrag>();
  guide->startSpot = _startSpot;
  guide->endSpot = _endSpot;
  _startSpot->SetPosition(_bandages.front()->StartPos());
  _endSpot->SetPosition(_bandages.front()->EndPos());
  _handGuideDrag->Play(0.2f);
  HoldSplint(true);
  ReadyLayer(0);
}

// A grown-up puts the splint on: Vuvu's hands come in from each side and hold it to the shin until it is on.
void Burn_Stage_2::HoldSplint(bool isHeld) {
  for (const char* side : {"Hold_l", "Hold_r"}) {
    const Ref<Node> hold = _characterLeg->Find("Bandage")->Find(side);
    const float out = hold->LocalPosition().x < 0 ? -kHoldReach : kHoldReach;
    if (isHeld) {
      hold->SetActive(true);
      Tween::LocalMoveX(hold, hold->LocalPosition().x, kHoldSeconds).From(hold->LocalPosition().x + out);
    } else {
      Tween::LocalMoveX(hold, hold->LocalPosition().x + out, kHoldSeconds).Ease(Ease::InQuad).OnComplete(Then([hold] {
        hold->SetActive(false);
      }));
    }
  }
}

void Burn_Stage_2::ReadyLayer(int layer) {
  _bandages.at(layer)->Ready(Then([this, layer] {
    if (layer == 0) HoldSplint(false);
    const int next = layer + 1;
    if (next == std::ssize(_bandages)) {
      Play("narr_safe_94");
      After(0.2f, &Burn_Stage_2::StartStep, Step::Cushion_0);
      return;
    }
    _startSpot->SetPosition(_bandages.at(next)->StartPos());
    _endSpot->SetPosition(_bandages.at(next)->EndPos());
    _handGuideDrag->Play(kNextHint);
    ReadyLayer(next);
  }));
}

// --- Two cushions under the leg ---

void Burn_Stage_2::BringCushion() {
  const int i = CushionIndex();
  Play("burn_13_blink");
  UISetter::BlinkOutline(_cushionDotLine[i]);
  _handCushion[i]->SetActive(true);
  _hand->SetPosition({kTrayByEdge.x, _hand->Position().y, 0});
  _hand->SlideIn("burn_13_hand_in").OnComplete(Then(&Burn_Stage_2::ArmCushion));
}

void Burn_Stage_2::ArmCushion() {
  const int i = CushionIndex();
  _handCushion[i]->SetParent(this);
  Arm(_handCushion[i], Then(&Burn_Stage_2::DragCushion));
  Hint(_handCushion[i], "burn_13_pillow_guide");
  _collider = _cushionDotLine[i]->Get<Collider>();
}

void Burn_Stage_2::DragCushion() {
  const int i = CushionIndex();
  const Ref<TouchDragObject> cushion = _handCushion[i];
  if (!Util::IsContains(cushion->TouchCollider(), Vec3(_collider->GetBounds().Center()))) return;
  Disarm(cushion);
  Play("burn_13_pillow_stick");
  Tween::Scale(cushion, 1, 0.3f).Linear();
  Tween::Jump(cushion, _cushionDotLine[i]->Position(), 2, 0.3f).Linear().OnComplete(Then([this, i, cushion] {
    cushion->sprite->SetOrder(CurrentStep<int>() - 3);
    cushion->SetParent(_cushionDotLine[i]->Parent());
    _cushionDotLine[i]->SetActive(false);
    Play("burn_13_pillow_particle");
    Spawn(kLaid, cushion->Position());
    UISetter::Ggulung(cushion);
    After(0.5f, &Burn_Stage_2::StartStep, i == 0 ? Step::Cushion_1 : Step::RaiseLeg);
  }));
}

// --- The leg resting on them ---

void Burn_Stage_2::RaiseLeg() {
  Play("burn_13_pillow_push");
  LoopChild("07_burn/idle_03");
  const Ref<Object> cushions = Find("Char/Cushion");
  Tween::Scale(cushions, Vec2{1.1f, 0.8f}, 1).Ease(Ease::OutQuart).OnComplete(Then([this, cushions] {
    cushions->SetParent(_character);
    After(0.5f, &Burn_Stage_2::ZoomOut);
  }));
}

void Burn_Stage_2::ZoomOut() {
  Play("burn_13_zoom_out");
  _face->Parent()->SetActive(false);
  _broke->SetActive(false);
  LeaveCloseUp();
  _character->SetActive(false);
  _side->SetActive(true);
  _side->Loop("07_burn/joy");
  Zoom(_character, _characterStartPos, _characterStartScale.XY(), {}, 1).OnComplete(Later(0.3f, [this] {
    Play("burn_13_particle");
    Spawn(kJoy, _side->Position() + kJoyAtLegs);
    Play("burn_13_{0}_joy", Then([this] {
           _side->Loop("07_burn/still");
           Speak(_vuvu, "narr_safe_25", "talk", "idle", Later(0.2f, &GameStage::Clear));
         }));
  }));
}

void Burn_Stage_2::LoopChild(std::string_view animation) {
  for (const Ref<Skeleton>& part : {_side, _character, _characterLeg, _face}) part->Loop(animation);
}

// --- What comes off the carrying tray ---

void Burn_Stage_2::Arm(const Ref<TouchDragObject>& prop, TouchDragObject::Handler drag) {
  GameStage::Arm(prop, {.press = Then([this](const Ref<TouchDragObject>&) { TakeFromHand(_hand); }),
                        .release = Then([this](const Ref<TouchDragObject>& held) { GiveBackToHand(held, _hand); }),
                        .drag = std::move(drag)});
}

void Burn_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handGuideDrag", _handGuideDrag);
}

}  // namespace Game::Wardling::Scripts::_07_Burn
