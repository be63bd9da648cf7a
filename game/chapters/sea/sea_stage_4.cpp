/*
 * Runs two steps in turn. In the first, a routine keeps sending up bubbles while taps on them fill
 * the gauge, and the fifteenth pop ends it with a cheer. In the second, the sticker bar offers
 * swim rings to drag onto the children, and the picks go into GameData, where Sea_Stage_5 reads
 * them. Both steps count in _clearCnt, pops first and rings afterwards, so it is set back to 0
 * between them.
 */
#include "game/chapters/sea/sea_stage_4.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr float kSpawnGap = 0.4f;
constexpr float kAside = -1.2f;
constexpr float kTubeArc = 0.4f;  // low, so that the ring flies in under the face
// Under both children while it flies to the waist, so that it never covers a face on its way.
constexpr int kTubeFlyingOrder = 19;

}  // namespace

void Sea_Stage_4::Init() {
  Play("bgm_drowning_02");
  _gauge->SetIcon(SpriteOf("gauge_heart"));
  _gauge->SetColor(Util::HexToColor("#00065e"), Util::HexToColor("#ff98d2"));
  _moveable = Find("Moveable");
  _stickerBar = Find<StickerBar>("StickerBar");
  _pinky = _moveable->Find<Skeleton>("Chars/pinky");
  _tom = _moveable->Find<Skeleton>("Chars/tom");
  _charColliders = _moveable->Find("Chars")->GetAllInChildren<BoxCollider>(Search::All);
  _bubbleRoot = Find("BubbleRoot");
  _bubblePrefab = Find<Sea_Stage_4_Bubble>("BubblePrefab");
  _stickerBar->selectStickerScale = 1;
  // The two trade places here, so that the chosen child stands where tom was placed, whichever of
  // them it is.
  if (_charName == "pinky") {
    const Vec3 pinky = _pinky->LocalPosition();
    _pinky->SetLocalPosition(_tom->LocalPosition());
    _tom->SetLocalPosition(pinky);
  }
  Play("narr_safe_122", Then(&Sea_Stage_4::StartStep, Step::Bubbles));
}

void Sea_Stage_4::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Bubbles:
      return _gauge->In(MaxCnt, Then([this] {
                          Play("narr_safe_48");
                          StartRoutine(RunRoutine());
                        }));
    case Step::Tubes: return OfferTubes();
  }
}

// --- Warming up ---

// However many are up, another rises until enough have been popped.
Routine Sea_Stage_4::RunRoutine() {
  for (int count = 0; _clearCnt < MaxCnt; ++count) {
    const Ref<Sea_Stage_4_Bubble> bubble = Instantiate(_bubblePrefab, _bubbleRoot);
    bubble->SetActive(true);
    bubble->Create(Random::Range(0, 3), count);
    bubble->calback = Then(&Sea_Stage_4::PopBubble);
    co_await Wait::Seconds(kSpawnGap);
  }
}

void Sea_Stage_4::PopBubble(int type) {
  // Pinky answers for both, since they are given the same animations together. A pop in the middle
  // of a dance starts no new one but still counts below.
  if (_pinky->AnimationName() == "02_sea_safety/idle_01") {
    const std::string dance = Format("02_sea_safety/dance_0{0}", type + 1);
    for (const auto& child : {_pinky, _tom}) {
      Play(Format("drowning_4_{0}_ready", child->Name()));
      PlayThenLoop(child, dance, "02_sea_safety/idle_01");
    }
  }
  UISetter::Ggulung(_gauge->icon);
  _gauge->SetCount(static_cast<float>(++_clearCnt));
  // The count grows by one a pop, so it meets MaxCnt exactly once.
  if (_clearCnt == MaxCnt) FinishWarmUp();
}

void Sea_Stage_4::FinishWarmUp() {
  for (const auto& bubble : _bubbleRoot->GetAllInChildren<Sea_Stage_4_Bubble>()) bubble->FadeOut();
  // Longer than kSpawnGap, so RunRoutine wakes, sees the full count and ends before OfferTubes
  // sets _clearCnt back to 0. With a shorter wait it could read the 0 and go on sending up
  // bubbles.
  After(0.5f, [this] {
    _gauge->Out();
    PlayThenLoop(_pinky, "02_sea_safety/joy", "02_sea_safety/idle_01");
    // The next step waits for tom's cheer alone; pinky's only leads back to idle.
    _tom->Play("02_sea_safety/joy").OnComplete(Then([this] {
      _tom->Loop("02_sea_safety/idle_01");
      StartStep(Step::Tubes);
    }));
  });
}

// --- Swim rings ---

void Sea_Stage_4::OfferTubes() {
  _clearCnt = 0;
  Tween::LocalMoveX(_moveable, kAside, 0.5f).Linear().OnComplete(Then([this] {
    PlayAll({"narr_safe_49", "drowning_5_bar_in"});
    _touchGuide->soundKey = "drowning_5_tube_guide";
    _stickerBar->pressSoundKey = "drowning_5_tube_select";
    _stickerBar->In(_touchGuide,
                    Then([this] { Arm(_stickerBar->selectSticker, {.release = Then(&Sea_Stage_4::OnRelease)}); }));
  }));
}

void Sea_Stage_4::OnRelease() {
  const Ref<TouchDragObject> tube = _stickerBar->selectSticker;
  const Ref<BoxCollider> wearer = Util::NearCollier(tube->TouchCollider(), _charColliders);
  // Let go away from both children, the ring goes back to the bar and nothing is counted.
  if (!wearer) {
    Play("drowning_5_tube_put");
    return _stickerBar->ComebackSticker(tube);
  }
  const Ref<Skeleton> child = wearer->Get<Skeleton>();
  const int index = _stickerBar->selectStickerIdx;
  wearer->SetEnabled(false);
  tube->SetEnabled(false);
  Play("drowning_5_tube_on");
  // It shrinks to nothing in the same 0.3 seconds as the flight, so it is gone when PutTubeOn
  // shows the ring that the child wears.
  Tween::Scale(tube, 0, 0.3f).Linear();
  UISetter::SetOrder(tube->Get<SpriteRenderer>(), kTubeFlyingOrder);
  // Into the ring's own place round the waist, where its stars burst, clear of the face.
  const Vec3 waist = child->FindBone("hips").WorldPosition();
  Tween::Jump(tube, waist, kTubeArc, 0.3f).Linear().OnComplete(Then([this, child, index] { PutTubeOn(child, index); }));
}

void Sea_Stage_4::PutTubeOn(const Ref<Skeleton>& child, int tube) {
  ++_clearCnt;
  Play("drowning_5_tube_particle");
  Spawn(kTubePlaced, _stickerBar->selectSticker->Position());
  // The chosen child's ring is kept in selectIdx_0 and the other's in selectIdx_1. Ring 2 on tom
  // is shown with the names "tom_tube_2" and "tube_2".
  const std::string name = child->Name();
  (name == _charName ? GameData::Instance().selectIdx_0 : GameData::Instance().selectIdx_1) = tube;
  Play(Format("drowning_5_{0}_joy", name));
  UISetter::SetAttachment(child, Format("{0}_tube_{1}", name, tube), Format("tube_{0}", tube));
  PlayThenLoop(child, "02_sea_safety/joy", "02_sea_safety/idle_01");
  // The second ring sends the bar out and leads to the end of the stage; after the first, the bar
  // is readied again below.
  if (_clearCnt == 2) {
    _touchGuide->Pause();
    _stickerBar->Out(Later(1, &GameStage::Clear));
  }
  _stickerBar->RemoveSelectSticker();
  _stickerBar->selectSticker->SetOrginOrder();  // its own again, over everything, for the next ring
  if (_clearCnt <= 1) _stickerBar->ReadySticker();
}

}  // namespace Game::Wardling::Scripts::_02_Sea
