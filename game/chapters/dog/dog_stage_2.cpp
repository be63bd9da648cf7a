#include "game/chapters/dog/dog_stage_2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/chapters/dog/dog_close_up.h"
#include "game/chapters/dog/dog_stage_2_bubble.h"
#include "game/chapters/scrape/scrape_stage_1_dust.h"
#include "game/common/stage_kit.h"
#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

constexpr int kGerms = 7;
constexpr int kBubbles = 15;
constexpr int kDrops = 6;
constexpr int kLooks = 3;
// A tool that has done its work is put away: Ruwa lowers it at once to her own side, a little below where the tray
// stood, without first swinging it back over the child's face or across her own, and it fades there.
constexpr float kToolOutBelowTray = 0.1f;
constexpr Ease kToolOut = Ease::OutQuad;
// The tray, and what it brings, fade in only once they are nearly up, and the tray fades as it leaves, so that none of
// them is seen cut by the bottom edge.
constexpr float kTrayShowsAfter = 0.15f;
constexpr float kFadeSeconds = 0.25f;
constexpr std::string_view kToolGuide = "dog_7_towel_guide";
// Where Ruwa's hand holds each thing, from the thing's middle: the soap at its right end, her glove round it where
// it raises foam, the shower by its handle, the towel at its top corner.
constexpr Vec3 kSoapGrip{0.58f, 0.02f};
constexpr Vec3 kShowerGrip{0.045f, -0.045f};
constexpr Vec3 kTowelGrip{0.62f, 0.5f};
// Where the hose joins the shower: at the handle's end, as it lies on the tray and as Ruwa aims it.
constexpr Vec3 kHoseEndAimed{0.48f, -0.48f};
constexpr float kHoseSag = 1.5f;      // deep enough that the hose hangs behind the child's body, under her face
constexpr float kHoseShownY = -5.2f;  // lower, the shower is below the bottom edge of every screen
constexpr float kHoseOverlap = 1.3f;  // each length a little longer, so that the bends show no gaps
constexpr float kHandFollow = 18;     // how fast the hand catches up with a new hold, a share a second
// What she puts away she lets go of once it is this far below where the tray stands, and the tray she takes only once
// it is as high, her glove always well above the bottom edge of every screen.
constexpr float kHoldDepth = 0.4f;
constexpr float kCloseUpSeconds = 0.3f;  // as long as the zoom
// Close up, Ruwa steps aside and stands up taller, so that the arm held out lies between them; there she holds the
// tray out at her near side, under the child's hand and clear of her own face.
constexpr Vec3 kHelperNear{7.2f, 0.4f};
constexpr Vec3 kTrayAt{2.8f, -2.75f};

template <class Target>
int Count(const std::vector<Target>& list) {
  return static_cast<int>(list.size());
}

}  // namespace

void Dog_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("atals", _atals);
}

void Dog_Stage_2::Init() {
  _character = ShowChild();
  _helper = _character->Find<Skeleton>("Ruwa");
  // Ruwa says how to wash the bite, standing beside the child.
  Speak(_helper, "narr_safe_70", "05_dog/talk", "05_dog/help", Then([this] {
          Play("narr_safe_71");
          StartStep(Step::Soap);
        }));
  _helperHand = _helper->FindBone("net");
  _helperHandRest = _helperHand.LocalPosition();
  _hand = Find<InOutObject>("Hand");
  _hand->destPos = kTrayAt;
  _soap = _hand->Find<TouchDragObject>("Soap");
  _showerHead = _hand->Find<TouchDragObject>("ShowerHead");
  _towel = _hand->Find<Skeleton>("Towel");
  _towelDrag = _towel->Get<TouchDragObject>();
  _hose = Find("Hose");
  _hoseLayers = {_hose->Find("Edge"), _hose->Find("Core")};
  _hoseEnd = _showerHead->Find("HoseEnd");
  CreateDust();
}

// Germs, foam and drops, each pinned to its own bone of the child; germs and foam at new places every time.
void Dog_Stage_2::CreateDust() {
  const int order = UISetter::GetOrder(_character);
  const auto pin = [this](const Ref<Object>& copy, std::string_view bone) {
    Util::AttachToBone(_character, ForChild("{0}_") + std::string(bone), copy, true, false, true);
  };

  const std::vector<int> germPlaces = Util::GeneratorRandomNumber(0, kGerms, kGerms);
  const auto germs = _character->Find("Bacterias");
  for (int i = 0; i < kGerms; ++i) {
    const auto copy = Instantiate(Find("Prefabs/Bacteria"), germs);
    const auto germ = copy->Child(i % kLooks)->Get<Scrape_Stage_1_Dust>();
    germ->OnDie = Then(&Self::OnDustDie);
    germ->SetScale(0);
    germ->SetActive(true);
    germ->GetSpine()->SetOrder(order + 2 + i);
    pin(copy, Format("bacteria_{0}", germPlaces[i]));
    _bacteria.push_back(germ);
  }

  const std::vector<int> bubblePlaces = Util::GeneratorRandomNumber(0, kBubbles, kBubbles);
  const auto bubbles = _character->Find("Bubbles");
  for (int i = 0; i < kBubbles; ++i) {
    const auto copy = Instantiate(Find("Prefabs/Bubble"), bubbles);
    const auto bubble = copy->Child(i % kLooks)->Get<Scrape_Stage_1_Dust>();
    bubble->OnDie = Then(&Self::OnDustDie);
    bubble->SetActive(true);
    bubble->GetSpine()->SetOrder(order + 2 + i);
    pin(copy, Format("bubble_{0}", bubblePlaces[i]));
    _bubble.push_back(bubble);
    _bubbleRootCollider.push_back(copy->Get<Collider>());
    const auto appearing = bubble->Get<Dog_Stage_2_Bubble>();
    appearing->OnDie = Then(&Self::OnBubbleLive);
    _bubble_1.push_back(appearing);
  }

  const auto waters = _character->Find("Waters");
  for (int p = 0; p < kDrops; ++p) {
    const auto copy = Instantiate(Find("Prefabs/Water"), waters);
    const auto drop = copy->Child(0)->Get<Scrape_Stage_1_Dust>();
    drop->OnDie = Then(&Self::OnDustDie);
    drop->SetScale(0);
    drop->GetSprite()->SetOrder(order + 2 + p);
    UISetter::SetSprite(drop->GetSprite(), _atals, Format("dog_waterdrop_{0}", p));
    pin(copy, Format("waterdrop_{0}", p));
    _water.push_back(drop);
    _waterRootCollider.push_back(copy->Get<Collider>());
  }
}

void Dog_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  _clearCnt_0 = 0;
  _clearCnt_1 = 0;
  switch (step) {
    case Step::Soap: return ZoomIn();
    case Step::Shower: return ChangeTool(_soap, _showerHead, _showerHead->Find<Collider>("ShowerCollider"));
    case Step::Towel: {
      // Done rinsing, the shower rinses no more, but runs on over the bite until Ruwa lowers it as she held it, its
      // rose down, on its hose and in her hand; it stops as it goes, so that no water is left running.
      _collider->SetEnabled(false);
      const auto wiping = _towel->Find<Collider>("Collider");
      wiping->SetEnabled(true);
      ChangeTool(_showerHead, _towelDrag, wiping);
      _showerHead->particle->SetActive(true);
      return;
    }
    case Step::Done: return Finish();
  }
}

// --- The soap ---

void Dog_Stage_2::ZoomIn() {
  ShowCloseUp();
  Play("dog_5_zoom");
  // The child is seen close from the top of the head to the knees, and whole on the tallest screen, the shoes above
  // its bottom edge.
  Tween::LocalMove(_helper, kHelperNear, kCloseUpSeconds).Linear();
  Zoom(_character, kCloseUpChildAt, kCloseUpChildScale, kCloseUpRoomAt, kCloseUpRoomScale)
      .OnComplete(Then(&Self::GrowGerms));
}

void Dog_Stage_2::GrowGerms() {
  Play("virus_up");  // once for them all
  for (int i = 0; i < Count(_bacteria); ++i) {
    const auto germ = _bacteria[i];
    Tween::Scale(germ, 1, 0.5f).Delay(i * 0.1f).Ease(Ease::OutBack).OnComplete(Then([germ] {
      germ->GetSpine()->Loop("idle");
    }));
  }
  After(Count(_bacteria) * 0.1f,
        [this] { BringTray(_soap).OnComplete(Then(&Self::ArmTool, _soap, _soap->TouchCollider())); });
}

void Dog_Stage_2::ArmTool(const Ref<TouchDragObject>& tool, const Ref<Collider>& cleaningArea) {
  tool->SetParent(this);
  Arm(tool, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  _collider = cleaningArea;
  Hint(tool, kToolGuide);
}

// The tray rises straight up to where Ruwa holds it out, with the thing it brings.
Tween Dog_Stage_2::BringTray(const Ref<TouchDragObject>& tool, float delay) {
  _hand->SetLocalPosition({_hand->destPos.x, _hand->LocalPosition().y});
  FadeTray(0, 0);
  FadeTool(tool, 0, 0);
  FadeTray(1, kFadeSeconds).Delay(delay + kTrayShowsAfter);
  FadeTool(tool, 1, kFadeSeconds).Delay(delay + kTrayShowsAfter);
  return _hand->SlideIn("dog_5_hand_in").Delay(delay);
}

Tween Dog_Stage_2::FadeTray(float alpha, float seconds) {
  Tween::Fade(_hand->Find<SpriteRenderer>("Tray/Back"), alpha, seconds);
  return Tween::Fade(_hand->Find<SpriteRenderer>("Tray/Front"), alpha, seconds);
}

Tween Dog_Stage_2::FadeTool(const Ref<TouchDragObject>& tool, float alpha, float seconds) {
  if (tool == _towelDrag) return Tween::Fade(_towel, alpha, seconds);
  return Tween::Fade(tool->Get<SpriteRenderer>(), alpha, seconds);
}

// The tool that has done its work leaves, and the hand brings the next.
void Dog_Stage_2::ChangeTool(const Ref<TouchDragObject>& oldTool, const Ref<TouchDragObject>& nextTool,
                             const Ref<Collider>& cleaningArea) {
  oldTool->Release(false);
  _touchGuide->RemoveAllObject();
  nextTool->SetActive(true);
  After(0.2f, [this, oldTool, nextTool, cleaningArea] {
    PutAway(oldTool, "dog_6_water_out").OnComplete(Then([this, nextTool, cleaningArea] {
      _held = {};
      BringTray(nextTool, 0.5f).OnComplete(Then(&Self::ArmTool, nextTool, cleaningArea));
    }));
  });
}

// Ruwa lowers the tool to her own side, where the tray stood, and it fades away there.
Tween Dog_Stage_2::PutAway(const Ref<TouchDragObject>& tool, std::string_view sound) {
  if (tool->particle) tool->particle->SetActive(false);
  _leaving = tool;
  Sound::PlayIfSet(sound);
  FadeTool(tool, 0, InOutObject::kSlideSeconds);
  const Vec3 aside{_hand->destPos.x, _hand->destPos.y - kToolOutBelowTray, tool->LocalPosition().z};
  return Tween::LocalMove(tool, aside, InOutObject::kSlideSeconds).Ease(kToolOut).OnComplete(Then([tool] {
    tool->SetActive(false);
  }));
}

void Dog_Stage_2::OnPress(const Ref<TouchDragObject>& tool) {
  _touchGuide->Pause();
  _held = tool;
  if (!isHandOut && _hand->IsActiveSelf()) FadeTray(0, kFadeSeconds);
  SendHandOut(_hand, "dog_5_hand_out");
  if (InStep(Step::Shower)) {
    UISetter::SetSprite(_showerHead, _atals, "shower_head");
    _hoseEnd->SetLocalPosition(kHoseEndAimed);
  }
  if (InStep(Step::Towel)) {
    Play("dog_7_towel_select");
    _towel->Loop("wipe");
    return;
  }
  const auto effect = tool->particle;
  effect->SetActive(true);
  effect->SetScale(effect->Scale().x);
}

void Dog_Stage_2::OnRelease(const Ref<TouchDragObject>&) {
  _touchGuide->Play(kNextHint);
  if (!InStep(Step::Towel)) return;
  _towel->Loop("idle");
  _towelDrag->particle->SetActive(false);
  _isWaterDry = false;
}

// A contact counts only while the finger moves the tool.
void Dog_Stage_2::OnDrag(const Ref<TouchDragObject>&) {
  if (InStep(Step::Soap)) Lather();
  if (InStep(Step::Shower)) return Rinse();
  if (InStep(Step::Towel)) Dry();
}

void Dog_Stage_2::Lather() {
  const auto soap = _soap->TouchCollider();
  for (const auto& germ : _bacteria) {
    if (Util::IsIntersects(germ->collider, soap)) germ->OnCollision();
  }
  for (int i = 0; i < Count(_bubbleRootCollider); ++i) {
    if (Util::IsIntersects(_bubbleRootCollider[i], soap)) _bubble_1[i]->OnCollision();
  }
}

void Dog_Stage_2::Rinse() {
  for (const auto& bubble : _bubble) {
    if (Util::IsIntersects(bubble->collider, _collider)) bubble->OnCollision();
  }
  for (int i = 0; i < Count(_waterRootCollider); ++i) {
    if (!Util::IsIntersects(_waterRootCollider[i], _collider)) continue;
    _waterRootCollider[i]->SetEnabled(false);
    Tween::Scale(_water[i], 1, 0.5f).Linear().OnComplete(Then(&Self::CountDrop));
  }
}

void Dog_Stage_2::CountDrop() {
  Log::Info("_clearCnt_1:{0}", ++_clearCnt_1);
  if (_clearCnt_0 == Count(_bubble) && _clearCnt_1 == Count(_waterRootCollider)) StartStep(Step::Towel);
}

void Dog_Stage_2::Dry() {
  _isWaterDry = false;
  for (const auto& drop : _water) {
    if (drop->GetDie() || !Util::IsIntersects(drop->collider, _collider)) continue;
    Log::Info("_clearCnt_1:{0}", ++_clearCnt_1);
    _isWaterDry = true;
    drop->OnCollision();
  }
}

void Dog_Stage_2::OnDustDie(const Ref<Scrape_Stage_1_Dust>&) {
  // Each foam pops as it is rinsed off, and foam rinsed off together pops once.
  if (InStep(Step::Shower) && std::exchange(_poppedAt, Time::Frame()) != Time::Frame()) Play("dog_6_bubble");
  Log::Info("_clearCnt_0:{0}", ++_clearCnt_0);
  switch (CurrentStep<Step>()) {
    case Step::Soap:
      if (_clearCnt_0 == Count(_bacteria) && _clearCnt_1 == Count(_bubbleRootCollider)) StartStep(Step::Shower);
      return;
    case Step::Shower:
      if (_clearCnt_0 == Count(_bubble) && _clearCnt_1 == Count(_waterRootCollider)) StartStep(Step::Towel);
      return;
    case Step::Towel:
      if (_clearCnt_0 == Count(_water)) StartStep(Step::Done);
      return;
    case Step::Done: return;
  }
}

void Dog_Stage_2::OnBubbleLive(const Ref<Dog_Stage_2_Bubble>& bubble) {
  if (!InStep(Step::Soap)) return;
  Spawn(kFoam, bubble->Position() + Vec3{-1.74f, 0.99f});
  bubble->GetSpine()->Loop("idle");
  Log::Info("_clearCnt_1:{0}", ++_clearCnt_1);
  if (_clearCnt_0 == Count(_bacteria) && _clearCnt_1 == Count(_bubbleRootCollider)) StartStep(Step::Shower);
}

// The towel's sparkle and rubbing sound come only while it touches a wet drop.
void Dog_Stage_2::OnFrame() {
  FollowHelperHand();
  LayHose();
  if (!InStep(Step::Towel)) return;
  const auto effect = _towelDrag->particle;
  if (!effect->IsActiveSelf()) effect->SetActive(_isWaterDry);
  UISetter::SetParticleEmission(effect, _isWaterDry);
  if (_isWaterDry) PlayUnlessPlaying("dog_7_towel");
}

// Ruwa's hand holds what the child moves, or the tray while it is up, and otherwise hangs at her side.
void Dog_Stage_2::FollowHelperHand() {
  const Vec2 rest = _helperHandRest;
  Vec3 want = _helper->ToWorld({rest.x, rest.y});
  Grip grip = Grip::Rest;
  // What she puts away she lets go of low in the picture, and the tray she takes only once it is up.
  const float lowest = _hand->destPos.y - kHoldDepth;  // the tray and what she holds are beside each other
  const bool holding = _held && (_held != _leaving || _held->LocalPosition().y > lowest);
  if (holding && _held == _soap) {
    want = _soap->Position() + kSoapGrip;
    grip = Grip::Soap;
  } else if (holding && _held == _showerHead) {
    want = _showerHead->Position() + kShowerGrip;
    grip = Grip::Shower;
  } else if (holding && _held == _towelDrag) {
    want = _towelDrag->Position() + kTowelGrip;
    grip = Grip::Towel;
  } else if (!_held && _hand->LocalPosition().y > lowest) {
    want = _hand->Position() + kTrayGrip;
    grip = Grip::Tray;
  }
  // The hand eases over to a new hold, and from then on keeps to it however fast the child moves the thing.
  if (!std::exchange(_helperHandSet, true)) _helperHandAt = want;
  if (std::exchange(_helperGrip, grip) != grip) _helperHandLag = _helperHandAt - want;
  _helperHandLag = _helperHandLag * std::max(0.f, 1 - Time::Delta() * kHandFollow);
  _helperHandAt = want + _helperHandLag;
  _helperHand.SetLocalPosition(_helper->ToLocal(_helperHandAt).XY());
}

// While the shower is up in the picture, its hose runs from the tap to the shower's handle, hanging in a curve behind
// the child; it fades with the shower.
void Dog_Stage_2::LayHose() {
  const bool out = _showerHead->IsActive() && _showerHead->Position().y > kHoseShownY;
  _hose->SetActive(out);
  if (!out) return;
  const Vec3 tap = _hose->Position();
  const Vec3 end = _hoseEnd->Position();
  const Vec3 low = (tap + end) * 0.5f - Vec3{0, kHoseSag * 2};  // pulls the middle down by the sag
  const auto at = [&](float t) { return tap * ((1 - t) * (1 - t)) + low * (2 * t * (1 - t)) + end * (t * t); };
  const float alpha = _showerHead->Get<SpriteRenderer>()->Alpha();
  for (const auto& lengths : _hoseLayers) {
    const int pieces = lengths->ChildCount();
    for (int i = 0; i < pieces; ++i) {
      const Vec3 from = at(static_cast<float>(i) / pieces);
      const Vec3 along = at(static_cast<float>(i + 1) / pieces) - from;
      const auto piece = lengths->Child(i);
      piece->SetPosition(from);
      piece->SetRotation(std::atan2(along.y, along.x) / kDegreesToRadians);
      piece->SetScale({along.Length() * kHoseOverlap, 1});
      piece->Get<SpriteRenderer>()->SetAlpha(alpha);
    }
  }
}

// --- The end ---

void Dog_Stage_2::Finish() {
  _towel->Loop("idle");
  _collider->SetEnabled(false);
  _towelDrag->Release(false);
  _touchGuide->RemoveAllObject();
  After(0.5f, [this] {
    PutAway(_towelDrag, "dog_7_towel_out").OnComplete(Then([this] {
      _held = {};
      Play("dog_7_particle");
      // Clean now, the child stops crying and smiles, the arm still held out.
      _character->Loop("05_dog/brave_out");
      ClearAfter(2);
      // The stars rise from the bite, where the drops were.
      Vec3 bite{};
      for (const auto& drop : _water) bite = bite + drop->Position() * (1.f / Count(_water));
      Spawn(kSparkle, bite);
    }));
  });
}

}  // namespace Game::Wardling::Scripts::_05_Dog
