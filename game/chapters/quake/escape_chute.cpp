// The building's last step: the three friends and the child are dragged to the chute, one at a time.
#include "game/chapters/quake/quake_stage_2.h"
#include "game/common/stage_kit.h"
#include "platform/render/particle_effect.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr int kFigureCount = 4;
// One who is carried to the chute passes in front of all who wait, and of Mum, held low, nearer us, so that its face
// passes below theirs and nothing of theirs hides it.
constexpr int kWaitingOrder = 11;
constexpr int kHeldOrder = kWaitingOrder + 1;
constexpr float kLift = -.65f;  // how far above its feet one who is carried is drawn, at its own scale
constexpr int kInsideOrder = -2;
constexpr int kHoppingInOrder = 4;  // behind the chute's rim, so that one lands in it and not on it
constexpr float kShrink = 0.8f;
// One who lands in the mouth sits in it and sinks feet first below the rim before the next can be taken, however quick
// the finger, so that the mouth is empty whenever one hops in; then it slides on down, seen through the tube's window,
// and out of sight below the screen's foot at every shape. In the chute's units.
constexpr float kBelowRimY = -1.5f;
constexpr float kSinkSeconds = 0.4f;
constexpr float kBottomY = -3.8f;
constexpr float kDownSeconds = 0.8f;
constexpr int kLandingEffect = 1;
constexpr int kLandingEffectOrder = 0;  // in the mouth behind the one who lands, never over its face
// It bursts from the mouth's rim round the one who lands, not above its head, where it would sit on its hair.
constexpr Vec3 kLandingEffectAt{0, 0.35f, 0};
// Mum's way from where she waited in the lobby to the chute, behind the last one as it is carried ahead of her: along
// the lobby's back, behind the balcony's corner post, then along the back of its floor to just left of the chute's
// mouth, her shoes above the front rail's bar, so that none of the rail is drawn across her.
constexpr Vec2 kMumAlongLobby{-1, -1.5f};
constexpr Vec2 kMumBehindCorner{1.4f, -1.46f};
constexpr Vec2 kMumBesideMouth{2.7f, -1.38f};
constexpr int kOnBalconyOrder = 2;  // behind both rails, and behind the one who hops in before her
constexpr float kMumToMouthSeconds = 2;
// The last one's cover is below the rim by then: she steps in only when the mouth is empty.
constexpr float kMumStepsInAfter = 0.48f;
// She sits down into the opening at her own size, as the children do, her legs inside and the rim at her waist, from
// the chute's middle; then she slides down like them, seen through the tube's window, and out below the screen.
constexpr Vec3 kMumInMouth{0, -0.35f, 0};
constexpr float kMumHopHeight = 1;
constexpr float kMumIntoMouthSeconds = 0.25f;
constexpr float kMumSlideDepth = 5;
constexpr float kMumSlideSeconds = 0.6f;
constexpr float kFoldSeconds = 0.5f;

}  // namespace

void Quake_Stage_2::UnfoldChute() {
  _ping->SetActive(true);
  Play("quake_8_exit");
  for (const auto& part : {_ping, _pingFront}) {
    part->Play("on");
    part->Queue("idle", true);
  }
  _touchGuide->scale = 1.1f;
  for (const auto& figure : Util::AppendArray(_friends, _character)) {
    figure->SetOrder(kWaitingOrder);
    Arm(figure->Get<TouchDragObject>(), {.press = Then(&Quake_Stage_2::OnPress),
                                         .release = Then(&Quake_Stage_2::OnRelease),
                                         .drag = Then(&Quake_Stage_2::OnDrag),
                                         .touchOrder = kHeldOrder});
    Hint(figure, "quake_8_character_guide");
  }
}

// One that is carried to the chute is lifted just off its feet, and stays off them as it hops in.
void Quake_Stage_2::OnPress(Ref<TouchDragObject> figure) {
  figure->Get<Skeleton>()->Loop("10_quake/carried");
  Play("quake_8_character_select");
  _touchGuide->Pause();
  if (_touchGuide->touchObjects.size() == 1 && !_mumFollows) FollowIntoChute();
}

void Quake_Stage_2::OnRelease(Ref<TouchDragObject> figure) {
  Play("quake_8_character_put");
  figure->Get<Skeleton>()->Loop(figure->Name() == _character->Name() ? "10_quake/hold_idle" : "10_quake/idle_02");
  ReturnHome(figure);
}

void Quake_Stage_2::OnDrag(Ref<TouchDragObject> figure) {
  if (!Util::IsIntersects(figure->TouchCollider(), _pingCollider)) return;
  EnableWaitingFigures(false);
  _touchGuide->RemoveObject(figure);
  const Vec3 target = _ping->Find(figure->Name())->Position();
  const bool goesLeft = target.x < figure->Position().x;
  const bool restsFacingLeft = figure->Name() == "Elon";
  figure->SetTurn(goesLeft == restsFacingLeft ? 0 : 180);
  figure->SetOrginOrder(kHoppingInOrder);
  // It hops in from where it was drawn, not from below: no longer lifted, it is moved up by as much, without a mix.
  const Ref<Skeleton> pose = figure->Get<Skeleton>();
  pose->ClearTrack();
  pose->Loop("10_quake/hop_in");
  figure->SetPosition(figure->Position() + Vec3{0, kLift * figure->Scale().y, 0});
  RescuerHelpsIn(false);
  Tween::Scale(figure, kShrink * figure->Scale().x, kHopSeconds).Linear();
  Tween::Jump(figure, target, 1, kHopSeconds).Linear().OnComplete(Then([this, figure] {
    figure->SetActive(false);
    GoDown(figure->Name());
  }));
}

// He keeps one hand on the chute's frame and holds the other out over the mouth to whoever hops in, higher for a
// grown-up than for a child, follows it a little way down and straightens up.
void Quake_Stage_2::RescuerHelpsIn(bool grownUp) {
  const Ref<Skeleton> rescuer = _landingRescuer->Get<Skeleton>();
  rescuer->Play(grownUp ? "help_grownup" : "help");
  rescuer->Queue("steady", true);
}

void Quake_Stage_2::EnableWaitingFigures(bool enabled) {
  for (const auto& figure : _touchGuide->touchObjects) figure->Get<TouchDragObject>()->SetEnabled(enabled);
}

void Quake_Stage_2::GoDown(const std::string& name) {
  PlayAll({"quake_8_character_stick", "quake_8_character_down"});
  const auto slider = _ping->Find<Renderer>(name);
  slider->SetActive(true);
  const Sequence rocking = Tween::SequenceOn(slider);
  for (const float degrees : {5.f, 0.f, -5.f, 0.f}) rocking.Append(Tween::Rotate(slider, degrees, 0.15f));
  rocking.Loops(Tween::kEndless);
  Spawn(kLandingEffect, slider->Position() + kLandingEffectAt)->Get<ParticleEffect>()->order = kLandingEffectOrder;
  Tween::Scale(slider, kShrink, 1).Linear();
  Tween::LocalMoveY(slider, kBelowRimY, kSinkSeconds)
      .Ease(Ease::InOutSine)
      .OnComplete(Then(&Quake_Stage_2::SlideThrough, slider));
}

void Quake_Stage_2::SlideThrough(Ref<Renderer> slider) {
  EnableWaitingFigures(true);
  _touchGuide->Play(kNextHint);
  if (_clearCnt == kFigureCount - 1)
    After(kMumStepsInAfter, [this] {
      _lastOneDown = true;
      if (_mumBesideMouth) MumHopsIn();
    });
  slider->SetOrder(kInsideOrder);
  Tween::LocalMoveY(slider, kBottomY, kDownSeconds).Ease(Ease::InQuad).OnComplete(Then([this, slider] {
    Tween::Kill(slider);
    slider->SetActive(false);  // or the folding chute would leave it in the air
    if (++_clearCnt == kFigureCount) ClearAfter(0.5f);
  }));
}

// Mum goes last: as the last one is taken she hurries after it from where she waited onto the balcony, behind its
// rails, and waits beside the chute's mouth, clear of the one who slides down in it.
void Quake_Stage_2::FollowIntoChute() {
  _mumFollows = true;
  _mum->SetTurn(0);
  _mum->SetOrder(kOnBalconyOrder);
  _mum->Loop("hurry");
  Tween::LocalPath(_mum, {kMumAlongLobby, kMumBehindCorner, kMumBesideMouth}, kMumToMouthSeconds)
      .Linear()
      .OnComplete(Then([this] {
        _mumBesideMouth = true;
        _mum->Loop("wait");
        if (_lastOneDown) MumHopsIn();
      }));
}

// Once the last one is down inside the tube, below the rim, she hops from beside the mouth into it and slides down,
// before the chute folds up.
void Quake_Stage_2::MumHopsIn() {
  Tween::Kill(_mum);
  _mum->SetTurn(0);
  _mum->Loop("step_in");
  RescuerHelpsIn(true);
  const Vec3 mouth = _ping->Position() + kMumInMouth;
  Tween::Jump(_mum, {mouth.x, mouth.y, _mum->Position().z}, kMumHopHeight, kMumIntoMouthSeconds)
      .Linear()
      .OnComplete(Then([this] {
        Tween::MoveY(_mum, _mum->Position().y - kMumSlideDepth, kMumSlideSeconds)
            .Ease(Ease::InQuad)
            .OnComplete(Then([this] {
              _mum->SetActive(false);
              FoldChute();
            }));
      }));
}

// The last one fades as it goes, or it would show below the tube as the tube folds up.
void Quake_Stage_2::FoldChute() {
  for (const auto& figure : Util::AppendArray(_friends, _character)) {
    Tween::Fade(_ping->Find<Renderer>(figure->Name()), 0, kFoldSeconds).Linear();
  }
  UISetter::SetReverseAnimation(_ping, "on", kFoldSeconds, Then([this] { _ping->SetActive(false); }));
  UISetter::SetReverseAnimation(_pingFront, "on", kFoldSeconds);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
