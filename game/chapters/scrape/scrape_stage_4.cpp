#include "game/chapters/scrape/scrape_stage_4.h"

#include <array>
#include <string>

#include "game/common/collision.h"
#include "game/common/stage_kit.h"
#include "module/resolution/camera_auto_aspect.h"
#include "platform/physics/body.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

constexpr int kHelmet = 0, kElbowPads = 1, kKneePads = 2;
constexpr int kGearCount = 3;
constexpr float kFast = 2, kNormal = 1, kInMud = 0.5f, kStanding = 0;
constexpr float kMudZoom = 0.9f;
constexpr float kHop = 0.3f;
// The bicycle's last roll after the finish line.
constexpr float kFinishStopX = -1, kToFinishStopSeconds = 0.5f;
// On the grass beyond the path, a few steps ahead of the bicycle: the grown-up walks there for the whole ride, far
// enough ahead that the bicycle's last roll to the finish stops short of her.
constexpr float kGrownupAside = 0.6f;
constexpr float kGrownupToAsideSeconds = 1.2f;
// Where her bicycle stands, inside the screen at every shape.
constexpr float kBikeX = -4.2f;
// At the finish she walks on ahead of the bicycle for as long as it rolls, slowing down, and stops a clear step beyond
// its front wheel and a little nearer the path, so that her head stays inside the picture when it closes in; then her
// feet come together and she turns to clap for her.
constexpr Vec3 kGrownupAtFinish{1.85f, -2.35f, 0};
constexpr float kGrownupFinishStride = 2;   // her steps quicken to keep up with the bicycle
constexpr float kGrownupLastStride = 0.6f;  // and slow with her
constexpr float kGrownupFeetTogetherSeconds = 0.35f;

bool StartsWith(std::string_view name, std::string_view prefix) { return name.starts_with(prefix); }

// Holding a zoom means that the camera no longer refits itself each frame.
void HoldCameraFit(bool hold) {
  if (const auto fit = Camera::Main()->Get<Tarvo::Module::Resolution::CameraAutoAspect>())
    fit->isRefreshPerUpdate = !hold;
}

}  // namespace

void Scrape_Stage_4::Init() {
  _char = ShowChild();
  _char->onEvent.Add(Then(&Self::HandleEvent));
  _charCollider = _char->Find<BoxCollider>("BoxCollider");
  _stickerBar = Find<StickerBar>("StickerBar");
  _scrollerBack = Find<BackgroundScroller>("BG/ScrollBack_0");

  constexpr std::array kGear{"fall_helmet_{0}", "fall_glove_{0}", "fall_knee_{0}"};
  for (int i = 0; i < kGearCount; ++i)
    _stickerBar->Find<SpriteRenderer>(Format("Items/{0}/Image", i))->SetSprite(SpriteOf(kGear[i]));

  // Visits take turns between the two tracks.
  const int visit = ((GameData::Instance().GetGameEnter() % 2) + 2) % 2;
  const Ref<Object> track = Find(Format("BG/ScrollTrack_{0}", visit));
  track->SetActive(true);
  _scrollerTrack = track->Get<Scrape_Stage_BackgroundScroller>();

  _char->Find<Collision>("RideCollider")->Init(Then(&Self::OnHit), Then(&Self::OnExit));

  const Ref<Object> back = Find("BG");
  back->SetLocalPosition({0.05f, 0.45f, 0});
  back->SetScale(1.2f);
  _originalOrthoSize = Camera::Main()->OrthographicSize();
  _backInput = back->Get<UserInput>();
  _backInput->onPress.Add(Then(&Self::OnInputPress));
  _backInput->onRelease.Add(Then(&Self::OnInputRelease));
  _backInput->onDrag.Add(Then(&Self::OnInputDrag));

  _gauge->SetIcon(SpriteOf("fall_gauge_{0}"));
  Play("bgm_scrape_02");
  Play("narr_safe_49");
  After(1, &Self::StartStep, Step::Dress);
}

void Scrape_Stage_4::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Dress: return OfferGear();
    case Step::Mount: return Mount();
    case Step::Ride: return RunStart();
  }
}

void Scrape_Stage_4::HandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep") Play("scraper_12_foot");
}

// --- Dressing ---

void Scrape_Stage_4::OfferGear() {
  _touchGuide->soundKey = "scraper_12_object_guide";
  _stickerBar->pressSoundKey = "scraper_12_object_select";
  _stickerBar->In(
      _touchGuide, Then([this] {
        Arm(_stickerBar->selectSticker,
            {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
      }));
}

void Scrape_Stage_4::OnPress(const Ref<TouchDragObject>&) {}

void Scrape_Stage_4::OnRelease(const Ref<TouchDragObject>& sticker) {
  Play("scraper_12_object_put");
  _stickerBar->ComebackSticker(sticker);
}

void Scrape_Stage_4::OnDrag(const Ref<TouchDragObject>& sticker) {
  if (Util::IsIntersects(sticker->TouchCollider(), _charCollider)) PutOn(_stickerBar->selectStickerIdx);
}

void Scrape_Stage_4::PutOn(int idx) {
  const Ref<TouchDragObject>& sticker = _stickerBar->selectSticker;
  sticker->Release(false);
  constexpr std::array kRaise{1.3f, -0.7f, -1.2f};
  const Vec3 place = _charCollider->Center() + Vec3{0, idx < kGearCount ? kRaise[idx] : 0, 0};
  Tween::Jump(sticker, place, 1, kHop).Linear().OnComplete(Then([this, idx, sticker] {
    ++_clearCnt;
    Play("scraper_12_object");
    Spawn(kSparkle, sticker->Position());
    Play(Format("scraper_12_{0}_wear_0{1}", _charName, idx + 1));
    Wear(idx);
    if (_clearCnt < kGearCount) {
      PlayThenLoop(_char, "04_fall_safety/wear_01", "04_fall_safety/idle");
    } else {
      Dressed();
    }
    _stickerBar->RemoveSelectSticker();
    if (_clearCnt <= kGearCount - 1) _stickerBar->ReadySticker();
  }));
}

// The helmet comes with a skin of its own, which must keep the pads that are on already.
void Scrape_Stage_4::Wear(int idx) {
  if (idx >= 0 && idx < kGearCount) _wearsPads[idx] = true;
  if (idx == kHelmet) _char->SetSkin("fall");
  if (_wearsPads[kElbowPads]) WearPads({"_elbow_l", "_elbow_r", "_glove_l", "_glove_r"});
  if (_wearsPads[kKneePads]) WearPads({"_knee_l", "_knee_r"});
}

void Scrape_Stage_4::WearPads(std::initializer_list<std::string_view> slots) {
  const std::string prefix = _charName == "rou" ? "r" : "b";
  for (const std::string_view slot : slots)
    UISetter::SetAttachment(_char, _charName + std::string(slot), prefix + std::string(slot));
}

void Scrape_Stage_4::Dressed() {
  _stickerBar->selectSticker->SetActive(false);
  _touchGuide->Pause();
  _stickerBar->Out();
  _char->Play("04_fall_safety/wear_01").OnComplete(Then([this] {
    Play("scraper_12_particle");
    Spawn(kDressed, _charCollider->Center());
    PlayThenLoop(_char, "04_fall_safety/wear_02", "04_fall_safety/idle", Later(1, [this] {
                   _char->Loop("04_fall_safety/run");
                   _char->SetTurn(180);
                   Tween::LocalMoveX(_char, kBikeX, 1).Linear().OnComplete(Then(&Self::StartStep, Step::Mount));
                 }));
  }));
}

// --- Getting on the bicycle ---

void Scrape_Stage_4::Mount() {
  _charCollider->SetEnabled(false);
  _char->SetRotation(0);
  _char->SetTurn(0);
  // She is on the bicycle that stood there: her own picture of it takes over.
  Find("Char/Bike")->SetActive(false);
  Play("scraper_13_bicycle_01");
  _char->Loop("04_fall_safety/ride");
  // The grown-up steps aside, so that the child rides up beside her and not across her.
  _grownup = _scrollerTrack->Find<Skeleton>("Seg_0/Grownup");
  _grownup->Loop("walk");
  Tween::LocalMoveX(_grownup, kGrownupAside, kGrownupToAsideSeconds).OnComplete(Then([this] {
    _grownup->Loop("idle");
  }));
  const Ref<Object> back = Find("BG");
  Tween::LocalMove(back, {}, 0.5f).Linear();
  Tween::Scale(back, 1, 0.5f).Linear().OnComplete(Then([this] {
    Tween::LocalMoveX(_char, -3.9f, 1).Linear().OnComplete(Then(&Self::ReadyToRide));
  }));
}

void Scrape_Stage_4::ReadyToRide() {
  _char->Loop("04_fall_safety/idle_riding");
  StartStep(Step::Ride);
  Stop("scraper_13_bicycle_01");
  Play("narr_repair_53");
}

// --- The ride ---

void Scrape_Stage_4::RunStart() {
  _backInput->SetEnabled(false);
  _gauge->In(
      1, Then([this] {
        _handGuide->Play(0.2f);
        _backInput->SetEnabled(true);
        _char->Get<Body>()->SetEnabled(true);
        // She leaves the track and keeps beside the child, walking as the path goes by.
        _grownup->SetParent(this);
        _scrollerBack->RunStart();
        _scrollerTrack->RunStart();
        SetTimeScale(kStanding);
        const Tween track = _scrollerTrack->scrollSequence;
        track.OnUpdate(Then([this, track] { _gauge->SetGauge(track.Progress()); })).OnComplete(Then(&Self::Finish));
      }));
}

void Scrape_Stage_4::SetTimeScale(float timeScale) {
  _scrollerBack->SetTimeScale(timeScale);
  _scrollerTrack->SetTimeScale(timeScale);
  if (timeScale == kStanding) {
    _grownup->SetTimeScale(1);
    _grownup->Loop("idle");
    return;
  }
  UISetter::SetDifferentAnimation(_grownup, "walk", true);
  _grownup->SetTimeScale(timeScale);
}

void Scrape_Stage_4::Pedal(bool fast) {
  SetTimeScale(fast ? kFast : kNormal);
  _speedParticle->SetActive(fast);
  _char->Loop(fast ? "04_fall_safety/speed" : "04_fall_safety/ride");
  for (const char* key :
       {"scraper_13_bicycle_01", "scraper_13_bicycle_02", "scraper_13_bicycle_brake", "scraper_13_bicycle_mud"}) {
    Stop(key);
  }
  if (fast) {
    PlayAll({"scraper_13_bicycle_02", "scraper_13_{0}_yap"});
  } else {
    Play("scraper_13_bicycle_01");
  }
}

void Scrape_Stage_4::OnInputPress(const Ref<UserInput>&) {
  if (InStep(Step::Mount)) {
    _handGuide->Pause();
    return StartStep(Step::Ride);
  }
  if (!InStep(Step::Ride)) return;
  _handGuide->Pause();
  if (!_isMud) Pedal(true);
  _touchArrow->SetActive(true);
  _touchArrow->SetPosition(InputManager::Instance().GetInputWorldPosition());
  _isSpeed = true;
}

void Scrape_Stage_4::OnInputDrag(const Ref<UserInput>&) {
  if (InStep(Step::Ride)) _touchArrow->SetPosition(InputManager::Instance().GetInputWorldPosition());
}

// The marker stands in the world, so that while the camera closes in on the mud or draws back it is put again under
// the finger that stays where it is on the screen.
void Scrape_Stage_4::KeepMarkerUnderFinger() {
  if (_isSpeed) _touchArrow->SetPosition(InputManager::Instance().GetInputWorldPosition());
}

void Scrape_Stage_4::OnInputRelease(const Ref<UserInput>&) {
  if (!InStep(Step::Ride)) return;
  if (!_isMud) Pedal(false);
  _touchArrow->SetActive(false);
  _isSpeed = false;
}

void Scrape_Stage_4::OnHit(const Ref<Collider>& other) {
  const std::string& name = other->Name();
  if (StartsWith(name, "Vane")) {
    Spawn(kVane, other->Position() + Vec3{0, 1, 0}, other);
    other->Get<Skeleton>()->Loop("turn");
    Play("scraper_13_bicycle_vane");
  } else if (StartsWith(name, "Cat")) {
    other->Get<Skeleton>()->Play("jump");
    Play("scraper_13_cat_surprise");
  } else if (StartsWith(name, "Bush")) {
    other->Get<SpriteRenderer>()->SetEnabled(false);
    other->Child(0)->SetActive(true);
    Play("scraper_13_bicycle_leaf");
  } else if (StartsWith(name, "Mud")) {
    EnterMud(other);
  } else if (StartsWith(name, "Water")) {
    other->Child(0)->SetActive(true);
    Spawn(kSplash, other->Position());
    Play("scraper_13_bicycle_water");
  } else if (StartsWith(name, "Rock")) {
    Spawn(kRockHit, other->Position() + Vec3{-0.4f, 0, 0});
    Play("scraper_13_{0}_scream_02");
    // A startled face over whatever she is doing, for as long as the bump lasts.
    _char->Play("04_fall_safety/bump", false, 1).OnComplete(Then([this] { _char->ClearTrack(1); }));
  } else if (StartsWith(name, "Jump")) {
    Play("scraper_13_bicycle_jump");
  } else if (StartsWith(name, "Finish")) {
    Play("scraper_13_bicycle_finishline");
  }
}

void Scrape_Stage_4::OnExit(const Ref<Collider>& other) {
  const std::string& name = other->Name();
  if (StartsWith(name, "Water")) other->Child(0)->SetActive(false);
  if (StartsWith(name, "Mud")) LeaveMud(other);
}

void Scrape_Stage_4::EnterMud(const Ref<Collider>& mud) {
  mud->Child(0)->SetActive(true);
  _char->Loop("04_fall_safety/slow");
  SetTimeScale(kInMud);
  const Ref<Camera> camera = Camera::Main();
  HoldCameraFit(true);
  Tween::Value(this, camera->OrthographicSize(), kMudZoom * _originalOrthoSize, 0.5f,
               [camera](float size) { camera->SetOrthographicSize(size); });
  Tween::MoveX(camera, -1, 0.5f).OnUpdate(Then(&Self::KeepMarkerUnderFinger));
  _isMud = true;
  _speedParticle->SetActive(false);
  Stop("scraper_13_bicycle_01");
  Stop("scraper_13_bicycle_02");
  PlayAll({"scraper_13_bicycle_brake", "scraper_13_bicycle_mud"});
  Play("scraper_13_{0}_scream_01");
}

void Scrape_Stage_4::LeaveMud(const Ref<Collider>& mud) {
  mud->Child(0)->SetActive(false);
  const Ref<Camera> camera = Camera::Main();
  Tween::Value(this, camera->OrthographicSize(), _originalOrthoSize, 0.5f, [camera](float size) {
    camera->SetOrthographicSize(size);
  }).OnComplete(Then([] { HoldCameraFit(false); }));
  Tween::MoveX(camera, 0, 0.5f).OnUpdate(Then(&Self::KeepMarkerUnderFinger));
  _isMud = false;
  Pedal(_isSpeed);
}

void Scrape_Stage_4::Finish() {
  InputManager::Instance().InputRelease();
  _backInput->SetEnabled(false);
  _scrollerBack->SetTimeScale(0);
  _grownup->SetTimeScale(kGrownupFinishStride);
  UISetter::SetDifferentAnimation(_grownup, "walk", true);
  const Ref<Skeleton> grownup = _grownup;
  Tween::Value(this, kGrownupFinishStride, kGrownupLastStride, kToFinishStopSeconds,
               [grownup](float stride) { grownup->SetTimeScale(stride); });
  Tween::LocalMove(_grownup, kGrownupAtFinish, kToFinishStopSeconds).OnComplete(Then([this] {
    _grownup->SetTimeScale(1);
    _grownup->Play("halt").SetMix(kGrownupFeetTogetherSeconds).OnComplete(Then([this] { _grownup->Loop("clap"); }));
  }));
  Stop("scraper_13_bicycle_01");
  Stop("scraper_13_bicycle_02");
  Play("scraper_13_bicycle_01");
  UISetter::Ggulung(_gauge->icon).OnComplete(Later(0.1f, [this] { _gauge->Out(); }));
  Tween::MoveX(_char, kFinishStopX, kToFinishStopSeconds).Linear().OnComplete(Then([this] {
    Stop("scraper_13_bicycle_01");
    _char->Play("04_fall_safety/end_01").OnComplete(Then(&Self::Celebrate));
  }));
}

void Scrape_Stage_4::Celebrate() {
  Tween::Move(this, {-1.5f, 0.75f, 0}, 0.5f).Linear();
  Tween::Scale(this, 1.3f, 0.5f).Linear();
  Play("narr_safe_67", Then([this] { Play("scraper_13_{0}_joy", Later(0.5f, &GameStage::Clear)); }));
  _char->Find("09_mini_fly_up")->SetActive(true);
  _char->Loop("04_fall_safety/end_02");
  Play("scraper_13_particle");
  Spawn(kFinish);
}

void Scrape_Stage_4::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("speedParticle", _speedParticle);
  fields("touchArrow", _touchArrow);
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
