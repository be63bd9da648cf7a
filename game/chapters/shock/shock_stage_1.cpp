#include "game/chapters/shock/shock_stage_1.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr float kMabuOutY = 7.4f;
constexpr int kCompressions = 3;
constexpr int kBreaths = 2;
constexpr int kCountedCompressions = 30;  // what the counter shows after the last tap
constexpr Vec3 kAboveCounter{0, 0.5f};
// The hearts of each push rise beside her paws, above the friend's head and clear of her face, so that the stacked
// paws on the chest stay in sight.
constexpr Vec3 kBesideHands{2.3f, -1.2f};
constexpr float kBreathCardScale = 1.15f;  // so that it covers the friend's head in the room
constexpr float kBreathRise = 1.2f;        // how far the chest in the close-up swells with each breath

}  // namespace

void Shock_Stage_1::Init() {
  _heroMabu = Find<Skeleton>("Mabu");
  _heroRuwa = Find<Skeleton>("Ruwa");
  _ruwaArm = Find<Skeleton>("RuwaArm");
  _char = ShowChild();
  _charInput = _char->Get<UserInput>();
  _counter = Find<Skeleton>("Counter");
  _counterText = _counter->Find<SpriteRenderer>("Text");
  _breath = Find("Breath");
  _breathChest = _breath->Find("Chest");
  UISetter::SetSprite(_breathChest, _atlas, ForChild("breath_chest_{0}"));
  UISetter::SetSprite(_breath->Find("Head"), _atlas, ForChild("breath_head_{0}"));
  _aed = Find<InOutObject>("Aed");
  _aedScreen = _aed->Find<Skeleton>("Screen");
  _aedHeart = _aed->Find<UserInput>("Heart");
  _aedPower = _aed->Find<UserInput>("Power");
  _popup = Find<GamePopup>("Popup");
  _popupZipper = _popup->popupBack->Find<Skeleton>("Zipper");
  _popupSlider = _popupZipper->Find<Skeleton>("Slider");
  _slider = _popupSlider->Get<TouchDragObject>();
  _padDotLine = _popup->popupBack->Find<SpriteRenderer>("DotLine");
  _hand = Find<InOutObject>("Hand");
  _handPad = _hand->Find<TouchDragObject>("Pad");

  _heroMabu->onEvent.Add(Then(&Self::MabuHandleEvent));
  Util::AttachToBone(_counter, "counter", _counterText, true, true, true);
  UISetter::SetAttachment(_aedScreen, "screen", "screen_0");
  UISetter::SetSprite(_popup->popupBack, _atlas, ForChild("shock_popup_back_{0}"));
  After(1, &Self::StartStep, Step::Call);
}

void Shock_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  _clearCnt = 0;
  switch (step) {
    case Step::Call:
      return Speak(_heroRuwa, "narr_safe_96", "08_shock/talk_01", "08_shock/idle_01", Then(&Self::CallForHelp));
    case Step::Compressions: return ExplainCompressions();
    case Step::Breaths: return HideCounter(Then(&Self::ExplainBreaths));
    case Step::Defibrillator: return HideCounter(Then(&Self::BringDefibrillator));
    case Step::Pad: return OfferPad();
    case Step::Shock: return AnalyseHeart();
  }
}

// Her arm over the friend keeps in step with her while it shows.
void Shock_Stage_1::LoopRuwa(std::string_view animation) {
  _heroRuwa->Loop(animation);
  _ruwaArm->Loop(animation);
}

void Shock_Stage_1::PlayRuwa(std::string_view animation, std::string_view then) {
  PlayThenLoop(_heroRuwa, animation, then);
  PlayThenLoop(_ruwaArm, animation, then);
}

void Shock_Stage_1::HopRuwa(std::string_view hop, std::string_view then) {
  for (const auto& ruwa : {_heroRuwa, _ruwaArm}) {
    ruwa->Play(hop).SetMix(0);
    ruwa->Queue(then, true);
  }
}

void Shock_Stage_1::HideCounter(Action then) {
  Tween::Scale(_counter, 0, 0.5f).Ease(Ease::InBack).OnComplete(std::move(then));
}

// --- The call ---

void Shock_Stage_1::CallForHelp() {
  Play("narr_fire_32");
  _heroMabu->Loop("08_shock/call");
  After(0.8f, Playing("shock_2_phone"));
}

// The call loops, and its "uo" comes round again while Mabu is leaving.
void Shock_Stage_1::MabuHandleEvent(const AnimationEvent& event) {
  if (event.name != "uo" || _isMabuOut) return;
  _isMabuOut = true;
  SendMabuOut();
}

void Shock_Stage_1::SendMabuOut() {
  After(0.1f, Playing("shock_2_mabu_out"));
  UISetter::ObjectOut(_heroMabu, kMabuOutY, kVertical, 1).OnComplete(Later(0.5f, &Self::StartStep, Step::Compressions));
}

// --- Compressions and breaths ---

void Shock_Stage_1::ExplainCompressions() {
  LoopRuwa("08_shock/talk_02");
  Play("narr_safe_97", Then(&Self::StartCompressions));
}

void Shock_Stage_1::StartCompressions() {
  _ruwaArm->SetActive(true);
  LoopRuwa("08_shock/push_01");
  _char->Loop("08_shock/push_01");
  PlayAll({"narr_safe_98", "shock_2_heart_in"});
  _charInput->onPress.Add(Then(&Self::OnCharPress));
  Tween::Scale(_counter, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then(&Self::ArmChild));
}

// The friend's head is tipped back while she tells of it, and she speaks from beside it, come there in one hop.
void Shock_Stage_1::ExplainBreaths() {
  HopRuwa("08_shock/to_head", "08_shock/talk_04");
  _char->Loop("08_shock/blow_01");
  Play("narr_safe_99", Then(&Self::StartBreaths));
}

// The breaths are shown in the close-up, which opens over the two heads; she kneels there in it, not in the room.
void Shock_Stage_1::StartBreaths() {
  LoopRuwa("08_shock/blow_1");
  Tween::Scale(_breath, kBreathCardScale, 0.35f).Ease(Ease::OutBack);
  _heroRuwa->SetActive(false);
  _ruwaArm->SetActive(false);
  Play("shock_2_heart_in");
  ShowCount(0);
  Tween::Scale(_counter, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then(&Self::ArmChild));
}

// The hint points at the chest, where the touch target lies on the child.
void Shock_Stage_1::ArmChild() {
  _charInput->SetEnabled(true);
  PointAt(_charInput->Get<Collider>()->Center());
}

// The child takes no tap from this one until the counter has pumped.
void Shock_Stage_1::OnCharPress() {
  _charInput->SetEnabled(false);
  const bool isBreath = InStep(Step::Breaths);
  const std::string_view word = isBreath ? "blow" : "push";
  const int maximum = isBreath ? kBreaths : kCompressions;
  if (isBreath) {
    Play("shock_3_air_pump");
  } else {
    PlayAll({"shock_2_ruwa_cpr", "shock_2_heartbeat"});
  }
  _handGuide->Pause();
  if (++_clearCnt > maximum) return;

  Spawn(kCounterBurst, _counter->Position() + kAboveCounter);
  const int shown = isBreath ? _clearCnt : kCountedCompressions / maximum * _clearCnt;
  After(0.1f, [this, shown] {
    ShowCount(shown);
    Play("shock_2_heal");
  });
  if (isBreath) {
    PlayRuwa("08_shock/blow_2", "08_shock/blow_1");
    Tween::ScaleY(_breathChest, kBreathRise, 0.4f).Ease(Ease::OutSine).Yoyo(2);
  } else {
    Spawn(kChestPress, kBesideHands);
    PlayRuwa("08_shock/push_02", "08_shock/push_01");
  }
  PlayThenLoop(_char, Format("08_shock/{0}_02", word), Format("08_shock/{0}_01", word));
  PlayThenLoop(_counter, "pump", "idle", Then(&Self::AfterPump, maximum));
}

void Shock_Stage_1::ShowCount(int count) { UISetter::SetSprite(_counterText, _atlas, Format("count_{0}", count)); }

void Shock_Stage_1::AfterPump(int maximum) {
  if (_clearCnt == maximum) return StartStep(InStep(Step::Breaths) ? Step::Defibrillator : Step::Breaths);
  After(0.3f, [this] {
    _charInput->SetEnabled(true);
    _handGuide->Play(kNextHint);
  });
}

void Shock_Stage_1::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handGuideDrag", _handGuideDrag);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
