// What the wound care's eight steps share: its parts, the rubbed-away targets, and the touch of every tool.
// The steps themselves are in case_and_tweezers.cpp and wash_and_dress.cpp.
#include "game/chapters/scrape/scrape_stage_1.h"

#include <algorithm>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

// Targets are numbered from 0 and find their bones by that number, so the rig needs bones 0 to 10
// for the elbow and 0 to 9 for the knee. Washing and drying end on exactly these counts.
constexpr int kElbowTargets = 11;
constexpr int kKneeTargets = 10;
constexpr int kGermsPerWound = 3;

}  // namespace

// Looks up the parts once, for the steps and touch handlers to share. The child has to come first,
// because CreateDust puts its clones under her and reads her draw order.
void Scrape_Stage_1::Init() {
  _character = ShowChild();
  _aidPopup = Find<GamePopup>("AidPopup");
  _aidObjects = _aidPopup->popupBack->Find("Objects")->GetAllInChildren<TouchDragObject>(Search::All);
  _hand = Find<InOutObject>("Hand");
  _trayCollider = _hand->Find<BoxCollider>("Tray");
  _armPopup = Find<GamePopup>("ArmPopup");
  _armPopup->popupBack->Get<SpriteRenderer>()->SetSprite(SpriteOf("fall_popup_back_{0}"));
  _armObjectColliders = _armPopup->popupBack->Find("Objects")->GetAllInChildren<BoxCollider>(Search::All);
  _pincett = _hand->Find<TouchDragObject>("Pincett");
  _pincettTop = _pincett->Find<SpriteRenderer>("Top");
  _pincettCollider = _pincett->Find<BoxCollider>("Object");
  _tray = Find<InOutObject>("Tray");
  _bottle = _hand->Find<TouchDragObject>("Bottle");
  _bottleCollider = _bottle->Find<Collider>("Collider");
  _towel = _hand->Find<TouchDragObject>("Towel");
  _towelCollider = _towel->Find<Collider>("Collider");
  _swab = _hand->Find<TouchDragObject>("Swab");
  _swabCollider = _swab->Find<BoxCollider>("Top");
  _cream = Find<Skeleton>("Cream");
  _band_0 = _hand->Find<TouchDragObject>("Band_0");
  _band_1 = _hand->Find<TouchDragObject>("Band_1");

  CreateDust();
  const bool isBell = _charName == "bell";
  // Just the pair of paintings that belongs to the child on show is prepared and listened to.
  _elbowScratch = isBell ? _bellElbowScrach : _rouElbowScrach;
  _kneeScratch = isBell ? _bellKneeScrach : _rouKneeScrach;
  _elbowCollider = _elbowScratch->Get<BoxCollider>();
  _kneeCollider = _kneeScratch->Get<BoxCollider>();
  for (const auto& scratch : {_elbowScratch, _kneeScratch}) {
    scratch->SketchInit();
    scratch->SketchStart();
    scratch->PlaySound.Add(Then([this] { PlayUnlessPlaying("scrape_5_ointment"); }));
  }
  _elbowScratch->onPaintComplete.Add(Then(&Self::OnElbowScrachComplete));
  _kneeScratch->onPaintComplete.Add(Then(&Self::OnKneeScrachComplete));

  Play("narr_safe_20", Playing("narr_safe_58"));
  // The first step begins after one second, whether or not the narration is over.
  After(1, &Self::StartStep, Step::Case);
}

// A side's grain list and water list have the same length and order, so one index names a grain
// and its drop. OnDustDie relies on this to find the drop to show.
void Scrape_Stage_1::CreateDust() {
  _elbowDust = CreateTargets("Prefabs/Dust", "Dust", "elbow", kElbowTargets);
  _kneeDust = CreateTargets("Prefabs/Dust", "Dust", "knee", kKneeTargets);
  _elbowWater = CreateTargets("Prefabs/Water", "Water", "elbow", kElbowTargets);
  _kneeWater = CreateTargets("Prefabs/Water", "Water", "knee", kKneeTargets);
  _elbowBacteria = CreateGerms("elbow");
  _kneeBacteria = CreateGerms("knee");
}

// A grain and the drop that it leaves share a bone. Drops wait unseen until their grain is washed off.
Scrape_Stage_1::Targets Scrape_Stage_1::CreateTargets(std::string_view prefab, std::string_view part,
                                                      std::string_view side, int count) {
  const Ref<Object> original = Find(prefab);
  const bool isDrop = part == "Water";
  const int order = _character->Order();
  Targets targets;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> clone = Instantiate(original, _character);
    clone->SetActive(true);
    // The clone is what rides on the bone; the target inside it is what gets scaled, worn and
    // hidden.
    const auto target = clone->Find<Scrape_Stage_1_Dust>(part);
    const auto sprite = target->GetSprite();
    sprite->SetSprite(_atlas.GetSprite(Format(isDrop ? "fall_waterdrop_{0}" : "fall_dust_{0}", Random::Range(0, 3))));
    // Each target sits one above the last, starting just over the child: with her at 10, the
    // eleven elbow grains take 11 to 21.
    sprite->SetOrder(order + i + 1);
    if (isDrop) target->SetScale(0);
    // For bell's elbow, i = 4 gives "bell_dust_elbow_4" for the grain and the drop alike, since
    // the part is not in the name.
    Util::AttachToBone(_character, Format("{0}_dust_{1}_{2}", _charName, side, i), clone, true, true, true);
    // Grains and drops of a side report to the same handler; the step in progress decides what a
    // death means.
    target->OnDie = Then(side == "elbow" ? &Self::OnElbowDustDie : &Self::OnKneeDustDie);
    targets.push_back(target);
  }
  return targets;
}

Scrape_Stage_1::Targets Scrape_Stage_1::CreateGerms(std::string_view side) {
  const Ref<Object> original = Find("Prefabs/Bacteria");
  const int order = _character->Order();
  Targets germs;
  for (int i = 0; i < kGermsPerWound; ++i) {
    const Ref<Object> clone = Instantiate(original, _character);
    clone->SetActive(true);
    // Each clone uses a different child of the prefab, named "0", "1" or "2", so a larger
    // kGermsPerWound needs more children as well as more bones.
    const auto germ = clone->Find<Scrape_Stage_1_Dust>(std::to_string(i));
    germ->SetScale(0);
    germ->SetActive(true);
    germ->GetSpine()->SetOrder(order + i + 2);
    Util::AttachToBone(_character, Format("{0}_bacteria_{1}_{2}", _charName, side, i), clone, true, false, true);
    germ->OnDie = Then(side == "elbow" ? &Self::OnElbowDustDie : &Self::OnKneeDustDie);
    germs.push_back(germ);
  }
  return germs;
}

// Does nothing when EnterStep refuses the step. The bottle, towel and ointment steps each need
// both clear counts to start from zero: an elbow count left at 11 would go on to 12 and never
// equal its goal.
void Scrape_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Case: return OpenCase();
    case Step::Tweezers: return ZoomOnWounds();
    case Step::Bottle: return OfferBottle();
    // She calms as the care goes on: her eyes open once the dirt is washed off, and she smiles at the band-aids.
    case Step::Towel: _character->Loop("04_fall/idle_soothed"); return OfferTowel();
    case Step::Ointment: return OfferOintment();
    case Step::FirstBand: _character->Loop("04_fall/idle_brave"); return OfferBand(_band_0, "narr_safe_61");
    case Step::SecondBand: return OfferBand(_band_1, {});
    case Step::Ending: After(0.2f, &Self::ZoomOut); return;
  }
}

void Scrape_Stage_1::OnFrame() {
  // Runs on every frame of the step, so also while the towel is held still and no drag arrives.
  if (InStep(Step::Towel)) Dry();
}

// --- Tools ---

void Scrape_Stage_1::ArmTool(const Ref<TouchDragObject>& tool, float touchScale) {
  // Every tool gets the same three handlers. They choose what to do by the current step rather
  // than by the tool, so a tool armed in the wrong step would act as another one.
  Arm(tool, {.press = Then(&Self::OnPress),
             .release = Then(&Self::OnRelease),
             .drag = Then(&Self::OnDrag),
             .touchScale = touchScale});
  Hint(tool, "scrape_1_object_guide");
}

void Scrape_Stage_1::BringTool(const Ref<TouchDragObject>& tool, float handX, std::string_view soundKey) {
  tool->SetActive(true);
  _hand->SetLocalPosition({handX, _hand->startPos.y, 0});
  // The tool can be touched only once the hand has arrived. The scale is spelled out because a
  // default argument does not apply through a method pointer.
  BringHand(_hand, soundKey).OnComplete(Then(&Self::ArmTool, tool, 1.2f));
}

// The hand lets go of the tool at the first press, and leaves it on the stage.
bool Scrape_Stage_1::TakeTool(const Ref<TouchDragObject>& tool) {
  // True on the first press alone: after that the tool's parent is the stage, so later presses
  // neither send the hand out again nor repeat the swab's tilt.
  const Ref<Object> holder = tool->Parent();
  if (!holder || &holder->GetObject() != &_hand->GetObject()) return false;
  // This comes before the hand leaves, or the tool would slide out with it.
  tool->SetParent(this);
  SendHandOut(_hand, "scrape_1_hand_out");
  return true;
}

// Done with: it goes off to the right, without a swing back first, as it is beside her face.
void Scrape_Stage_1::ToolOut(const Ref<TouchDragObject>& tool, float delay, Action then) {
  UISetter::ObjectOut(tool, 9.5f, kHorizontal, InOutObject::kSlideSeconds, "scrape_2_hand_out")
      .Ease(Ease::InQuad)
      .Delay(delay)
      .OnComplete(std::move(then));
}

// --- Touch ---

void Scrape_Stage_1::OnPress(const Ref<TouchDragObject>& object) {
  _touchGuide->Pause();
  switch (CurrentStep<Step>()) {
    case Step::Case: return;
    case Step::Tweezers: TakeTool(object); return;
    case Step::Bottle:
      TakeTool(object);
      if (_bottle->spine->AnimationName() != "spread") _bottle->spine->Loop("spread");
      return Play("scrape_3_water_stream");
    case Step::Towel:
      TakeTool(object);
      _towel->spine->Loop("wipe");
      return;
    case Step::Ointment:
      // Tipped well over, so that the glove on its stick stays out to the right of her face while the tip works.
      if (TakeTool(object)) Tween::Rotate(_swab, -45, 0.3f);
      // The paintings take ointment only while the swab is held; OnRelease shuts them again.
      _elbowScratch->isTouchReady = _kneeScratch->isTouchReady = true;
      return;
    case Step::FirstBand:
    case Step::SecondBand: TakeFromHand(_hand); return;
    case Step::Ending: return;
  }
}

// The cases that break bring the hint back at the end. An item from the case asks for it only once
// it is back in its place, and the ointment step does without.
void Scrape_Stage_1::OnRelease(const Ref<TouchDragObject>& object) {
  switch (CurrentStep<Step>()) {
    case Step::Case: return object->ComeBack(Then([this] { _touchGuide->Play(kNextHint); }));
    case Step::Tweezers: break;
    case Step::Bottle:
      _bottle->spine->Loop("lifted");
      Stop("scrape_3_water_stream");
      break;
    case Step::Towel:
      _towel->spine->Loop("idle");
      _towel->particle->SetActive(false);
      // No drag follows a release, so the flag has to be cleared here too.
      _isWaterDry = false;
      break;
    case Step::Ointment: _elbowScratch->isTouchReady = _kneeScratch->isTouchReady = false; return;
    case Step::FirstBand:
    case Step::SecondBand: GiveBackToHand(object, _hand); return;
    case Step::Ending: return;
  }
  _touchGuide->Play(kNextHint);
}

// Each drag event counts as one contact for every target under the tool, so a single stroke can
// wear several at once.
void Scrape_Stage_1::OnDrag(const Ref<TouchDragObject>& object) {
  const auto wear = [](const Targets& targets, const Ref<Collider>& tool) {
    for (const auto& target : targets) {
      if (Util::IsIntersects(tool, target->collider)) target->OnCollision();
    }
  };
  switch (CurrentStep<Step>()) {
    case Step::Case: return MoveCaseItem(object);
    case Step::Tweezers: return MoveTweezers();
    case Step::Bottle: wear(_elbowDust, _bottleCollider); return wear(_kneeDust, _bottleCollider);
    case Step::Towel:
      // Cleared first and set again below, so that after each drag it tells whether the towel is
      // on a drop that is still wet.
      _isWaterDry = false;
      for (const Targets* drops : {&_elbowWater, &_kneeWater}) {
        for (const auto& drop : *drops) {
          // OnCollision ignores dead drops anyway; the check here keeps them from setting the
          // flag.
          if (drop->GetDie() || !Util::IsIntersects(_towelCollider, drop->collider)) continue;
          _isWaterDry = true;
          // The last drop reports its death within this call and so starts the ointment step while
          // the loop is still running. That step's start must not add to or remove from the water
          // lists.
          drop->OnCollision();
        }
      }
      return;
    case Step::Ointment:
      // The knee's germs are in both lists by now, so the swab wears them down twice as fast.
      wear(_elbowBacteria, _swabCollider);
      return wear(_kneeBacteria, _swabCollider);
    case Step::FirstBand:
    case Step::SecondBand: return MoveBand(object);
    case Step::Ending: return;
  }
}

// --- Targets and paintings ---

void Scrape_Stage_1::OnElbowDustDie(const Ref<Scrape_Stage_1_Dust>& target) {
  // The count goes up first, because OnDustDie compares it with the goal. The water list also
  // tells OnDustDie which side this is.
  ++_clearCnt;
  OnDustDie(target, _elbowWater);
}

void Scrape_Stage_1::OnKneeDustDie(const Ref<Scrape_Stage_1_Dust>& target) {
  ++_clearCnt_1;
  OnDustDie(target, _kneeWater);
}

void Scrape_Stage_1::OnDustDie(const Ref<Scrape_Stage_1_Dust>& target, const Targets& drops) {
  const bool allGone = _clearCnt == kElbowTargets && _clearCnt_1 == kKneeTargets;
  switch (CurrentStep<Step>()) {
    case Step::Bottle: {
      PlayAll({"scrape_3_dirt_wash", "scrape_3_bubble"});
      Spawn(kSplash, target->Position());
      // Compares addresses, not contents, so the callers must pass the member list itself: a copy
      // of the elbow's list would be taken for the knee's.
      const Targets& grains = &drops == &_elbowWater ? _elbowDust : _kneeDust;
      const auto index = std::ranges::find(grains, target) - grains.begin();
      // Elbow grain 4 brings up elbow drop 4, on the same bone. A target that is not in the list
      // gives an index past the end, for which at() throws.
      const Ref<Scrape_Stage_1_Dust>& drop = drops.at(index);
      // The short random delay keeps drops from popping up in unison. The lambda holds its own Ref
      // to the drop, as it runs long after this method has returned.
      Tween::Scale(drop, 1, 0.5f).Delay(Random::Range(0.1f, 0.3f)).Ease(Ease::OutBack).OnComplete(Then([drop] {
        Tween::Scale(drop, 1.2f, 1).Linear().Yoyo();
      }));
      if (allGone) StartStep(Step::Towel);
      return;
    }
    case Step::Towel:
      if (allGone) StartStep(Step::Ointment);
      return;
    // The goal here is three germs a side plus the paintings, so allGone plays no part.
    case Step::Ointment: return CheckWoundsDone();
    default: return;
  }
}

void Scrape_Stage_1::OnElbowScrachComplete() {
  _elbowScratchComplete = true;
  CheckWoundsDone();
}

void Scrape_Stage_1::OnKneeScrachComplete() {
  _kneeScratchComplete = true;
  CheckWoundsDone();
}

// Both wounds are covered with ointment and all six germs are gone, in whichever order.
void Scrape_Stage_1::CheckWoundsDone() {
  // A painting finished outside this step is still remembered in its flag, but cannot start the
  // band-aids; nor can a late report start them twice.
  if (!InStep(Step::Ointment)) return;
  if (_clearCnt == kGermsPerWound && _clearCnt_1 == kGermsPerWound && _elbowScratchComplete && _kneeScratchComplete)
    StartStep(Step::FirstBand);
}

// The strings are the keys that tie scene data to these members, so their spelling, "Scrach"
// included, has to match the scene.
void Scrape_Stage_1::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handBlink", _handBlink);
  fields("trayBlink", _trayBlink);
  fields("rouElbowScrach", _rouElbowScrach);
  fields("rouKneeScrach", _rouKneeScrach);
  fields("bellElbowScrach", _bellElbowScrach);
  fields("bellKneeScrach", _bellKneeScrach);
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
