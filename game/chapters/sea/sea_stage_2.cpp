#include "game/chapters/sea/sea_stage_2.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr float kTomsMabuShift = 0.35f;  // as far as tom lies to the right of pinky
constexpr float kRuwaGoneY = 7.4f;
constexpr float kScissorsGoneX = 10;
// Where the glove takes the scissors once the last weed is cut: down by her hands, clear of the face.
constexpr Vec3 kScissorsDown{2.4f, -2.15f};
constexpr int kPushes = 3;
constexpr int kBreaths = 2;
constexpr int kCountedPushes = 30;  // what the counter shows after the last push
constexpr Vec3 kAbove{0, 0.5f};
constexpr Vec3 kChestOfPinky{-0.1f, -0.88f};
constexpr Vec3 kChestOfTom{0.25f, -0.88f};
constexpr Vec3 kSwimsuitBeside{0.8f, 0};
constexpr Vec3 kZoomedOut{1.03f, -0.35f};
constexpr float kAmbulanceStop = -5.7f;
constexpr float kColdPause = 3;
constexpr float kBreathCardSize = 1.1f;
constexpr float kLastBreathEnd = 0.3f;  // after the counter's last pump

std::string_view Initials(std::string_view child) { return child == "pinky" ? "pk" : "tm"; }

}  // namespace

void Sea_Stage_2::Init() {
  _moveable = Find("Moveable");
  _heroMabu = _moveable->Find<Skeleton>("Mabu");
  _heroMabuFront = _heroMabu->Find<Skeleton>("Front");
  _heroRuwa = _moveable->Find<Skeleton>("Ruwa");
  _char = _moveable->Find<Skeleton>(ForChild("Char/{0}"));
  _char->SetActive(true);
  _charInput = _char->Get<UserInput>();
  _charCollider = _char->Get<BoxCollider>();
  _popup = Find<GamePopup>("Popup");
  _popupChar = _popup->popupBack->Find(ForChild("Char/{0}"));
  _popupChar->SetActive(true);
  _crabs = _popup->popupBack->Find("Crab")->GetAllInChildren<Sea_Stage_2_Crab>(Search::All);
  _hand = Find<InOutObject>("Hand");
  _scissors = _hand->Find<TouchDragObject>("Scissors");
  _scissorsSpine = _scissors->Get<Skeleton>();
  _scissorsCollider = _scissors->Find<BoxCollider>("Collider");
  _seaweedColliders = _popup->popupBack->Find("Seaweed")->GetAllInChildren<BoxCollider>(Search::All);
  _counter = Find<Skeleton>("Counter");
  _counterText = _counter->Find<Sea_Stage_2_Counter>("Text");
  _breathCard = Find("BreathCard");
  _breathCardSpine = _breathCard->Find<Skeleton>(ForChild("{0}"));
  _breathCardSpine->SetActive(true);
  _blanket = _moveable->Find<InOutObject>("Blanket");
  _blanketDrag = _blanket->Get<TouchDragObject>();
  _ambulance = Find<Skeleton>("Ambulance");
  _heroRuwa->onEvent.Add(Then(&Sea_Stage_2::RuwaHandleEvent));

  for (const std::string_view part : {"head", "body"}) {
    UISetter::SetAttachment(_char, Format("{0}_seaweed_{1}", _charName, part),
                            Format("{0}_seaweed_{1}", Initials(_charName), part));
  }
  if (_charName == "tom") _heroMabu->SetLocalPosition(_heroMabu->LocalPosition() + Vec3{kTomsMabuShift, 0});
  Util::AttachToBone(_counter, "counter", _counterText, true, true, true);
  _counterText->SetText("0");
  After(1, &Sea_Stage_2::StartStep, Step::Crabs);
}

void Sea_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  _clearCnt = 0;
  switch (step) {
    case Step::Crabs: return CallForHelp();
    case Step::Seaweed: return BringScissors();
    case Step::Compressions: return StartCompressions();
    case Step::Breaths: return StartBreaths();
    case Step::Blanket: return SpitWater();
    case Step::Ambulance: return CallAmbulance();
  }
}

// --- Help is called, and the crabs are shooed off ---

void Sea_Stage_2::CallForHelp() {
  Speak(_heroMabu, "narr_safe_43", "02_sea/talk_01", "02_sea/idle_01", Then([this] {
          Play("narr_fire_32");
          _heroRuwa->Loop("02_sea/call");
          After(0.8f, Playing("drowning_2_phone"));
        }));
}

// The call animation loops, and only its first "up" sends Ruwa off.
void Sea_Stage_2::RuwaHandleEvent(const AnimationEvent& event) {
  if (event.name != "up" || std::exchange(_isRuwaGone, true)) return;
  After(0.1f, [this] {
    Play("drowning_2_ruwa_out");
    UISetter::ObjectOut(_heroRuwa, kRuwaGoneY, kVertical, 1).OnComplete(Later(0.5f, &Sea_Stage_2::OpenCloseUp));
  });
}

// Mabu says it as the close-up opens.
void Sea_Stage_2::OpenCloseUp() {
  Speak(_heroMabu, "narr_safe_44", "02_sea/talk_01", "02_sea/idle_01");
  _popup->Show(Then(&Sea_Stage_2::LetCrabsIn));
}

void Sea_Stage_2::LetCrabsIn() {
  Tween::Scale(_popupChar, 1.02f, 1).Linear().Yoyo();
  Play("drowning_2_crab_in");
  for (const auto& crab : _crabs) {
    crab->pressCallback = Then([this] { _handGuide->Pause(); });
    crab->clearCallback = Then(&Sea_Stage_2::CountCrab);
    crab->Ready();
  }
  PointAt(Util::OneOf(_crabs)->GetPos(), 2.5f);
}

void Sea_Stage_2::CountCrab() {
  if (++_clearCnt == std::ssize(_crabs)) return StartStep(Step::Seaweed);
  PointAtCrab(kNextHint);
}

// At the first crab still sitting there; once all are tapped there is none to point at.
void Sea_Stage_2::PointAtCrab(float delay) {
  for (const auto& crab : _crabs) {
    if (!crab->isDie) return PointAt(crab->GetPos(), delay);
  }
  _handGuide->Pause();
}

// --- The seaweed is snipped away ---

void Sea_Stage_2::BringScissors() {
  BringHand(_hand, "drowning_2_hand_in").OnComplete(Then(&Sea_Stage_2::ArmScissors));
}

void Sea_Stage_2::ArmScissors() {
  Arm(_scissors, {.press = Then(&Sea_Stage_2::OnPress),
                  .release = Then(&Sea_Stage_2::OnRelease),
                  .drag = Then(&Sea_Stage_2::OnDrag)});
  Hint(_scissors, "drowning_2_scissors_guide");
}

void Sea_Stage_2::OnPress() {
  _touchGuide->Pause();
  Play("drowning_2_scissors_select");
  if (!InStep(Step::Seaweed) || IsSeaweedCut()) return;
  // Taken about by the finger, and the glove with them: they never leave its hand. The glove stays cut to the
  // close-up's window, as if it reached in from beyond it.
  _scissors->SetParent(this);
  _scissorsSpine->SetMaskInteraction(MaskInteraction::None);
  _scissorsSpine->Loop("off");
  _isHandCarrying = true;
}

void Sea_Stage_2::OnLateFrame() {
  if (_isHandCarrying) _hand->SetPosition(_scissors->Position());
}

void Sea_Stage_2::OnDrag() {
  if (InStep(Step::Seaweed)) return CutSeaweed();
  if (!InStep(Step::Blanket) || !Util::IsContains(_charCollider, _blanketDrag->Position())) return;
  PlaceBlanket();
}

void Sea_Stage_2::OnRelease() {
  if (InStep(Step::Seaweed)) {
    if (IsSeaweedCut()) return;  // the glove has taken them away
    _touchGuide->Play(kNextHint);
    _scissors->Release(true);
    _scissorsSpine->Loop("off");
  } else if (InStep(Step::Blanket)) {
    Play("drowning_3_blanket_put");
    ReturnHome(_blanketDrag);
  }
}

void Sea_Stage_2::CutSeaweed() {
  for (const auto& seaweed : _seaweedColliders) {
    if (!seaweed->IsEnabled() || !Util::IsIntersects(_scissorsCollider, seaweed)) continue;
    Play("drowning_2_scissors");
    PlayThenLoop(_scissorsSpine, "on", "off");
    seaweed->SetEnabled(false);
    seaweed->SetActive(false);
    Spawn(kSeaweedCut, seaweed->Position());
    if (++_clearCnt; IsSeaweedCut()) CloseCloseUp();
    return;
  }
}

bool Sea_Stage_2::IsSeaweedCut() const { return _clearCnt == std::ssize(_seaweedColliders); }

void Sea_Stage_2::CloseCloseUp() {
  for (const std::string_view part : {"head", "body"})
    UISetter::SetAttachment(_char, Format("{0}_seaweed_{1}", _charName, part), {});
  Disarm(_scissors);
  _touchGuide->Pause();
  // Back in the glove, which takes them down clear of her face and away out of the window.
  _isHandCarrying = false;
  _hand->SetPosition(_scissors->Position());
  _scissors->SetParent(_hand);
  _scissorsSpine->SetMaskInteraction(MaskInteraction::Inside);
  Tween::Move(_hand, kScissorsDown, 0.3f).Ease(Ease::OutQuad);
  After(0.5f, [this] {
    Play("drowning_2_hand_out");
    UISetter::ObjectOut(_hand, kScissorsGoneX, kHorizontal, 0.6f, "drowning_2_scissors_out").OnComplete(Then([this] {
      Play("drowning_2_popup_close");
      _popup->Hide(Later(0.5f, &Sea_Stage_2::StartStep, Step::Compressions));
    }));
  });
}

// --- Pushes and breaths ---

// Mabu's two layers change pose at once: mixed, the front one would fade in or out over the other as it moves, a
// see-through second Mabu.
void Sea_Stage_2::LoopRescuers(std::string_view animation) {
  for (const auto& skeleton : {_heroMabu, _heroMabuFront}) skeleton->Loop(animation).SetMix(0);
  _char->Loop(animation);
}

// Mabu's front layer starts talking with Mabu, when the line's turn comes: until then his arms stay where they were.
void Sea_Stage_2::TalkWithBothLayers() {
  WhenQuiet(Then([this] { _heroMabuFront->Loop("02_sea/talk_02").SetMix(0); }));
}

void Sea_Stage_2::StartCompressions() {
  TalkWithBothLayers();
  Speak(_heroMabu, "narr_safe_45", "02_sea/talk_02", "02_sea/talk_02", Then([this] {
          LoopRescuers("02_sea/push_01");
          PlayAll({"narr_safe_46", "drowning_3_heart_in"});
          Tween::Scale(_counter, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then([this] {
            _charInput->onPress.Add(Then(&Sea_Stage_2::OnCharPress));
            _charInput->SetEnabled(true);
            PointAt(_char->Position() + Vec3{0.3f, 0.5f});
          }));
        }));
}

// Mabu tells how while he gets ready at her head, her head tipped back and his glove on her nose, and the close-up
// of the breath shows what he says.
void Sea_Stage_2::StartBreaths() {
  Tween::Scale(_counter, 0, 0.5f).Ease(Ease::InBack).OnComplete(Then([this] {
    // Both of his layers come to her head at once, when the line's turn comes: the front one shows his head.
    WhenQuiet(Then([this] {
      for (const auto& skeleton : {_heroMabu, _heroMabuFront}) skeleton->Loop("02_sea/talk_breaths").SetMix(0);
      ShowBreathCard();
    }));
    Play("narr_safe_47", Then(&Sea_Stage_2::ShowCounter));
  }));
}

void Sea_Stage_2::ShowBreathCard() {
  _char->Loop("02_sea/blow_01");
  _breathCardSpine->Loop("02_sea/blow_01");
  Tween::Scale(_breathCard, kBreathCardSize, 0.4f).Ease(Ease::OutBack);
}

void Sea_Stage_2::ShowCounter() {
  LoopRescuers("02_sea/blow_01");
  Play("drowning_3_heart_in");
  _counterText->SetText("0");
  Tween::Scale(_counter, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then([this] {
    _charInput->SetEnabled(true);
    _handGuide->Play(kFirstHint);
  }));
}

void Sea_Stage_2::OnCharPress() {
  _charInput->SetEnabled(false);
  if (InStep(Step::Compressions)) {
    PlayAll({"drowning_3_mabu_cpr", "drowning_3_heartbeat"});
    CountPress("push", kPushes);
  } else if (InStep(Step::Breaths)) {
    Play("drowning_3_air_pump");
    CountPress("blow", kBreaths);
  }
}

void Sea_Stage_2::CountPress(std::string_view task, int presses) {
  _handGuide->Pause();
  const int count = ++_clearCnt;
  if (count > presses) return;
  const bool isPush = InStep(Step::Compressions);
  Spawn(kCounterPress, _counter->Position() + kAbove);
  After(0.1f, [this, count, isPush] {
    _counterText->SetText(std::to_string(isPush ? kCountedPushes / kPushes * count : count));
    Play("drowning_3_heal");
  });
  if (isPush) Spawn(kCompression, _charName == "pinky" ? kChestOfPinky : kChestOfTom);

  const std::string once = Format("02_sea/{0}_02", task);
  const std::string loop = Format("02_sea/{0}_01", task);
  for (const auto& skeleton : {_heroMabuFront, _heroMabu, _char}) PlayThenLoop(skeleton, once, loop);
  if (!isPush) PlayThenLoop(_breathCardSpine, once, loop);
  _counter->Play("pump").OnComplete(Then([this, count, presses] {
    _counter->Loop("idle");
    if (count == presses) return StartStep(CurrentStep<Step>() == Step::Compressions ? Step::Breaths : Step::Blanket);
    After(0.3f, [this] {
      _charInput->SetEnabled(true);
      _handGuide->Play(kNextHint);
    });
  }));
}

// --- The water comes up, and a blanket goes on ---

void Sea_Stage_2::SpitWater() {
  Tween::Scale(_counter, 0, 0.5f).Ease(Ease::InBack).OnComplete(Then([this] { _counter->SetActive(false); }));
  // The close-up goes once the last breath is done, and only then does Mabu lift his head in the beach scene too: the
  // two show the same moment.
  After(kLastBreathEnd, [this] {
    Tween::Scale(_breathCard, 0, 0.4f).Ease(Ease::InBack).OnComplete(Then([this] {
      _breathCard->SetActive(false);
      LoopRescuers("02_sea/watch");
    }));
  });
  After(1, [this] {
    Play("drowning_3_mabu_surprise");
    PlayThenLoop(_heroMabu, "02_sea/wow", "02_sea/idle_02");
    PlayThenLoop(_heroMabuFront, "02_sea/wow", "02_sea/idle_02");
    Play("drowning_3_spilt_water");
    _char->Play("02_sea/water").OnComplete(Then([this] {
      _char->Loop("02_sea/idle_02");
      Play("drowning_3_{0}_breath", Then([this] {
             Speak(_heroMabu, "drowning_3_mabu_praise", "02_sea/talk_03", "02_sea/idle_02",
                   Then(&Sea_Stage_2::BringBlanket));
           }));
    }));
  });
}

void Sea_Stage_2::BringBlanket() {
  StartNattationLoop(ForChild("drowning_3_{0}_cold"), kColdPause);
  _char->Loop("02_sea/cold");
  UISetter::ObjectIn(_blanket, _blanket->destPos.x, kHorizontal, 0.6f, "drowning_3_blanket_in").OnComplete(Then([this] {
    Arm(_blanketDrag, {.press = Then(&Sea_Stage_2::OnPress),
                       .release = Then(&Sea_Stage_2::OnRelease),
                       .drag = Then(&Sea_Stage_2::OnDrag)});
    Hint(_blanketDrag, "drowning_3_blanket_guide");
  }));
}

void Sea_Stage_2::PlaceBlanket() {
  StopNattationLoop(ForChild("drowning_3_{0}_cold"));
  _blanketDrag->Release(false);
  _touchGuide->Pause();
  PlayAll({"drowning_3_blanket", "drowning_3_{0}_relax"});
  _char->Loop("02_sea/idle_03");
  _blanket->SetActive(false);
  Play("drowning_3_blanket_particle");
  Spawn(kBlanketPlaced, _blanket->Position());

  const Ref<SpriteRenderer> swimsuit = _moveable->Find<SpriteRenderer>("SwimSuit");
  swimsuit->SetSprite(SpriteOf("sea_swimsuit_{0}"));
  swimsuit->SetActive(true);
  swimsuit->SetPosition(_char->Position() + kSwimsuitBeside);
  const Vec3 dest = _blanket->destPos;
  Tween::LocalJump(swimsuit, {dest.x - 0.5f, dest.y, dest.z}, 1, 0.3f).Linear().OnComplete(Then([this, swimsuit] {
    Play("drowning_3_wet_cloth");
    Spawn(kWetSwimsuit, swimsuit->Position());
    UISetter::Ggulung(swimsuit);
    Speak(_heroMabu, "narr_safe_23", "02_sea/joy", "02_sea/idle_02", Then(&Sea_Stage_2::StartStep, Step::Ambulance));
  }));
}

void Sea_Stage_2::StartNattationLoop(std::string key, float interval) {
  Play(key, Then([this, key, interval] {
         if (_narrationLoopStop) return;
         Tween::Timer(this, interval, Then([this, key, interval] {
                        if (!_narrationLoopStop) StartNattationLoop(key, interval);
                      }));
       }));
}

// No more is said: a cry still waiting for the voice is left out, and one being heard ends, so that what is said
// next follows it.
void Sea_Stage_2::StopNattationLoop(std::string_view key) {
  _narrationLoopStop = true;
  LeaveOut(key);
}

// --- Help arrives ---

void Sea_Stage_2::CallAmbulance() {
  Tween::Scale(_moveable, 0.85f, 0.5f).Linear();
  Tween::LocalMove(_moveable, kZoomedOut, 0.5f).Linear().OnComplete(Then([this] {
    Play("drowning_3_embulance_in");
    Tween::LocalMoveX(_ambulance, kAmbulanceStop, 0.5f).Linear();
    After(0.4f, [this] {
      PlayThenLoop(_ambulance, "stop", "idle");
      ClearAfter(1);
    });
  }));
}

}  // namespace Game::Wardling::Scripts::_02_Sea
