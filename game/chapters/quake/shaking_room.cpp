// The living room's second step: the alarm, the choice of a hiding place, and the quake itself.
#include "game/chapters/quake/quake_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kRoomAsideX = 2.17f;
constexpr Vec3 kBeforeTable{0, -0.6f, 0};
constexpr Vec3 kUnderTable{-0.08f, -0.29f, 0};
constexpr int kUnderTableOrder = 7;
// Covers what Shake sets off: the last item starts to fall at 3 s at the latest, and the last
// crack is open at 2.8 s.
constexpr float kShakeSeconds = 3.1f;
constexpr float kJitterSeconds = 0.1f;
constexpr float kJitter = 0.05f;
constexpr int kFallCount = 3;
constexpr int kFallingOrder = 10;
constexpr float kBelowScreenY = -7;
constexpr std::array kCrackOpenY{-3.35f, -3.73f, -1.4f};
constexpr float kCrackInterval = 0.6f;

}  // namespace

// Starts a chain in which each method hands over to the next when its tween, animation, answer or
// timer is done, down to EndShake.
void Quake_Stage_1::SlideRoomAside() {
  _touchGuide->RemoveAllObject();
  Tween::LocalMoveX(Find("BG"), kRoomAsideX, 0.5f).Delay(1.2f).Linear().OnComplete(Then(&Quake_Stage_1::RaiseAlarm));
}

void Quake_Stage_1::RaiseAlarm() {
  // Keeps blinking through the question and the quake, until EndShake kills it.
  Tween::Fade(Find<SpriteRenderer>("Warning"), 1, 0.5f).From(0.f).Linear().Yoyo();
  Find<InOutObject>("Siren")->SlideIn("quake_3_alert").Delay(0.2f).OnComplete(Then(&Quake_Stage_1::AskWhereToHide));
}

void Quake_Stage_1::AskWhereToHide() {
  Play("op_alarm");
  Play("narr_safe_115");
  _character->Loop("10_quake/idle_02");
  const auto picture = [this](int number) { return SpriteOf(Format("quake_bubble_{0}_{1}", number, _charName)); };
  // Swaps the two places: a correctIdx of 0 gives 1, and 1 gives 0.
  _quiz->Ask({.rightIdx = 1 - correctIdx,
              .right = picture(1),
              .wrong = picture(0),
              .onRight = Then(&Quake_Stage_1::ChooseTable),
              .onWrong = Then(&Quake_Stage_1::ChooseBookcase),
              .delay = 0.3f},
             _touchGuide);
}

// Leads back to the same question; the story goes on only through ChooseTable.
void Quake_Stage_1::ChooseBookcase() {
  Play("quake_3_alarm_poof");
  Play("quake_3_{0}_wrong");
  PlayThenLoop(_character, "10_quake/no", "10_quake/idle_02", Then([this] { _quiz->Retry(); }));
}

void Quake_Stage_1::ChooseTable() {
  Play("quake_3_alarm_select");
  Play("narr_safe_116");
  PlayThenLoop(_character, "10_quake/yes", "10_quake/walk", Then(&Quake_Stage_1::WalkToTable));
}

void Quake_Stage_1::WalkToTable() {
  Tween::LocalPath(_character, {kBesideTable.XY(), kBeforeTable.XY()}, kWalkSpeed)
      .SpeedBased()
      .Linear()
      .OnComplete(Then(&Quake_Stage_1::TakeCover));
}

void Quake_Stage_1::TakeCover() {
  Play("quake_3_quake");
  Play("quake_3_{0}_sit_01");
  _character->SetLocalPosition(kUnderTable);
  _character->SetOrder(kUnderTableOrder);
  _character->Loop("10_quake/hide");
  After(1.5f, &Quake_Stage_1::Shake);
}

void Quake_Stage_1::Shake() {
  Play("quake_3_alert");
  Play("quake_3_{0}_sit_02");
  _character->Loop("10_quake/shake");
  _shakeParticle->SetActive(true);
  Jitter(Find("BG/Wall"), {kJitter, kJitter});
  Jitter(Find("BG/Floor"), {-kJitter, kJitter});
  Jitter(_character, {-kJitter, kJitter});
  Jitter(Find("BG/Door"), {kJitter, 0});
  for (const auto& item : _shakeItems) Tween::Rotate(item, 3 + Random::Range(0.f, 2.f), kJitterSeconds).Linear().Yoyo();
  // The first kFallCount items after the shuffle fall, so the choice is random and no entry is
  // picked twice.
  Util::ShuffleArray(_dropItems);
  float delay = 0;
  for (int idx = 0; idx < kFallCount; ++idx) {
    // The waits add up: 0.5, 1 and 0.5 make the items fall at 0.5, 1.5 and 2 s.
    delay += Util::OneOf({0.5f, 1.f});
    Drop(delay, idx);
  }
  OpenCracks();
  After(kShakeSeconds, &Quake_Stage_1::EndShake);
}

void Quake_Stage_1::Jitter(const Ref<Node>& part, Vec3 by) {
  // Noted before the tween starts, since EndShake may stop the part in mid-swing and puts it back
  // here.
  _jittering.emplace_back(part, part->Position());
  Tween::Move(part, by, kJitterSeconds).Relative().Linear().Yoyo();
}

void Quake_Stage_1::Drop(float delay, int idx) { After(delay, &Quake_Stage_1::Fall, _dropItems.at(idx)); }

void Quake_Stage_1::Fall(Ref<Object> item) {
  // Out of the list first, or EndShake would kill the tweens of an item still falling: one that
  // starts at 3 s is on its way until 4.5 s.
  std::erase(_shakeItems, item);
  Tween::Kill(item);
  item->SetParent(this);
  // Of a "Frame_" item only the first child spins and falls; the item itself stays where it is.
  const auto picture = (item->Name().starts_with("Frame_") ? item->Child(0) : item)->Get<SpriteRenderer>();
  picture->SetOrder(kFallingOrder);
  // Each loop turns a further 360 degrees, so the spin has no end of its own and is killed once
  // the picture is below the screen.
  Tween::Spin(picture, -360, 1).Relative().Linear().Loops(Tween::kEndless, Loop::Incremental);
  Tween::MoveY(picture, kBelowScreenY, 1.5f).Linear().OnComplete(Then([picture] {
    Tween::Kill(picture);
    picture->SetActive(false);
  }));
}

void Quake_Stage_1::OpenCracks() {
  float delay = 0;
  for (size_t i = 0; i < kCrackOpenY.size(); ++i) {
    const Ref<Object> mask = _crackMasks.at(i);
    // Added before use, so the masks start to move at 0.6, 1.2 and 1.8 s.
    delay += kCrackInterval;
    Tween::LocalMoveY(mask, kCrackOpenY[i], 1).Delay(delay).OnComplete(Then([mask] { mask->SetActive(false); }));
  }
}

void Quake_Stage_1::EndShake() {
  _character->Loop("10_quake/hide");
  UISetter::SetParticleEmission(_shakeParticle, false);
  for (const auto& [part, rest] : _jittering) {
    Tween::Kill(part);
    part->SetPosition(rest);
  }
  // Only the items that did not fall are left here; they were stopped at some angle of their
  // rocking and are set straight.
  for (const auto& item : _shakeItems) {
    Tween::Kill(item);
    item->SetRotation(0);
  }
  const auto warning = Find<SpriteRenderer>("Warning");
  // The endless blink has to go first, or it would work against the fade to 0.
  Tween::KillOwnedBy(warning);
  Tween::Fade(warning, 0, 0.2f).Linear();
  Find<InOutObject>("Siren")->SlideOut().Delay(0.2f).OnComplete(
      Later(0.5f, &Quake_Stage_1::StartStep, Step::FirstShoe));
}

}  // namespace Game::Wardling::Scripts::_10_Quake
