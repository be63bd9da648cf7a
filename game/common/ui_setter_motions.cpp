/*
 * Builds the tweens that move, squash, shake and turn nodes. The public methods mostly choose an
 * ease and numbers, and leave the work to a few local helpers: Slide for moves along one local
 * axis, Punch for squashes, and Curve for bent paths in world space. Slides kill the node's
 * earlier tween and squashes complete it, so the two start from different states. Sounds are tied
 * to the start of a tween, not to the call that builds it.
 */
#include "game/common/ui_setter.h"
#include "module/resolution/sprite_adjustment.h"
#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kStickerTravel = 3.09f;

// Kills the earlier tween first, so that two slides never pull the node towards different ends.
// The new one sets off from wherever the node has got to.
Tween Slide(const Ref<Node>& obj, float endValue, bool isVertical, float duration) {
  Tween::Kill(obj);
  return isVertical ? Tween::LocalMoveY(obj, endValue, duration) : Tween::LocalMoveX(obj, endValue, duration);
}

// The key is copied into the action, because the text behind a string_view may be gone by the time
// the tween starts.
Action Sounding(const Ref<Node>& obj, std::string_view soundKey) {
  return obj->Then([key = std::string(soundKey)] { Sound::PlayIfSet(key); });
}

Tween SlideIn(const Ref<Node>& obj, float endValue, bool isVertical, float duration, std::string_view soundKey) {
  obj->SetActive(true);
  return Slide(obj, endValue, isVertical, duration).OnStart(Sounding(obj, soundKey));
}

// What is hidden already leaves in silence.
Tween SlideOut(const Ref<Node>& obj, float endValue, bool isVertical, float duration, std::string_view soundKey) {
  // Whether the node is active is asked when the tween starts, not when it is built.
  return Slide(obj, endValue, isVertical, duration).OnStart(obj->Then([obj, key = std::string(soundKey)] {
    if (obj->IsActiveSelf()) Sound::PlayIfSet(key);
  }));
}

// Completing the earlier tween lets quick repeats start from the settled scale, not from a
// half-squashed one.
Tween Punch(const Ref<Node>& obj, Vec2 by) {
  Tween::Complete(obj);
  return Tween::PunchScale(obj, by, 0.3f, 1, 1);
}

// Rising, it sets off upwards and bends sideways; otherwise the other way round.
Tween Curve(const Ref<Node>& obj, Vec3 to, float duration, bool rising) {
  // Both axes run together and only their eases differ. Halfway through the time, a rising node
  // has gone a quarter of the way across (0.5 * 0.5) and three quarters of the way up.
  return Tween::SequenceOn(obj)
      .Append(Tween::MoveX(obj, to.x, duration).Ease(rising ? Ease::InQuad : Ease::OutQuad))
      .Join(Tween::MoveY(obj, to.y, duration).Ease(rising ? Ease::OutQuad : Ease::InQuad));
}

}  // namespace

Tween UISetter::Tween_Jelly(const Ref<Node>& obj, bool baseScaleOne) {
  Tween::Complete(obj);
  // The scale is read after Complete, or a squash in progress would become the new base. With a
  // base of {2, 2} the first step goes to {2.2, 1.8}, and the last one returns to {2, 2}.
  const Vec2 base = baseScaleOne ? Vec2{1, 1} : obj->Scale();
  return Tween::SequenceOn(obj)
      .Append(Tween::Scale(obj, base * Vec2{1.1f, 0.9f}, 0.1f).Ease(Ease::OutBack))
      .Append(Tween::Scale(obj, base, 0.08f).Ease(Ease::OutBack))
      .Append(Tween::Scale(obj, base * Vec2{1.04f, 0.96f}, 0.06f).Ease(Ease::OutBack))
      .Append(Tween::Scale(obj, base, 0.04f).Ease(Ease::OutBack));
}

Tween UISetter::Ggulung(const Ref<Node>& obj) { return Punch(obj, {0.1f, -0.1f}); }

Tween UISetter::Jjibu(const Ref<Node>& obj) { return Punch(obj, {-0.1f, 0.1f}); }

void UISetter::Dalgrak(const Ref<Node>& obj, Action callBack) {
  constexpr float kSeconds = 0.5f;
  const Vec3 rest = obj->Position();
  Tween::Complete(obj);
  Tween::ShakeRotation(obj, 10, kSeconds, 3);
  Tween::MoveY(obj, rest.y + 0.4f, kSeconds)
      .Ease(Ease::Flash, 6, 1)
      .OnComplete(obj->Then([obj, rest] {
        // The node is put back outright. Its rotation becomes 0 even if it had another one before.
        obj->SetRotation(0);
        obj->SetPosition(rest);
      }))
      .OnComplete(std::move(callBack));
}

Tween UISetter::Shake(const Ref<Node>& obj) {
  const Sequence shake = Tween::SequenceOn(obj).Wait(0.1f);
  // Each step is relative to the one before, so the offsets run -0.08, 0, -0.08, 0 and the node
  // ends where it began. Steps that do not add up to 0 would make it drift with every shake.
  for (const float by : {-0.08f, 0.08f, -0.08f, 0.08f}) shake.Append(Tween::LocalMoveX(obj, by, 0.1f).Relative());
  return shake;
}

// The relative turns lead to 30, -30, 30 and back to 0 degrees from the start. The outer steps are
// half as long in angle and in time, which keeps the average speed at 600 degrees a second.
Tween UISetter::Dori(const Ref<Node>& obj) {
  return Tween::SequenceOn(obj)
      .Append(Tween::Rotate(obj, 30, 0.05f).Relative())
      .Append(Tween::Rotate(obj, -60, 0.1f).Relative())
      .Append(Tween::Rotate(obj, 60, 0.1f).Relative())
      .Append(Tween::Rotate(obj, -30, 0.05f).Relative());
}

Tween UISetter::NontouchScaling(const Ref<Node>& tr) {
  const Sequence pulse = Tween::SequenceOn(tr);
  // All four targets are worked out from the scale at the time of the call, before the sequence
  // plays, so the factors do not pile up: a scale of 2 goes to 2.2, 2, 2.2, 2.
  for (const float factor : {1.1f, 1.f, 1.1f, 1.f}) pulse.Append(Tween::Scale(tr, tr->Scale() * factor, 0.2f));
  return pulse;
}

Tween UISetter::Tween_TouchGuide_Wait_Scale(const Ref<Node>& trans, float scale, Action startCallback,
                                            Action endClaaback) {
  // Both callbacks are steps of the endless sequence, so they must bear being called again on
  // every round.
  return Tween::SequenceOn(trans)
      .Call(std::move(startCallback))
      .Append(Tween::Scale(trans, scale, 0.1f).Linear().Yoyo(4))
      .Call(std::move(endClaaback))
      .Delay(4)
      .Loops(Tween::kEndless);
}

Tween UISetter::ObjectIn(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                         std::string_view soundKey) {
  return SlideIn(obj, endValue, isVertical, duration, soundKey).Ease(Ease::OutBack);
}

Tween UISetter::ObjectOut(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                          std::string_view soundKey) {
  // Only this way out switches the node off at the end; HandOut and ObjectOutActive leave it
  // active.
  return SlideOut(obj, endValue, isVertical, duration, soundKey).Ease(Ease::InBack).OnComplete(obj->Then([obj] {
    obj->SetActive(false);
  }));
}

Tween UISetter::HandIn(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                       std::string_view soundKey) {
  // OutBack overshoots the end and comes back. A vertical hand goes straight to its place instead.
  return SlideIn(obj, endValue, isVertical, duration, soundKey).Ease(isVertical ? Ease::Linear : Ease::OutBack);
}

Tween UISetter::HandOut(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                        std::string_view soundKey) {
  return SlideOut(obj, endValue, isVertical, duration, soundKey).Ease(isVertical ? Ease::Linear : Ease::InBack);
}

Tween UISetter::ObjectOutActive(const Ref<Node>& obj, float endValue, bool isVertical, float duration) {
  return Slide(obj, endValue, isVertical, duration).Ease(Ease::InBack);
}

Tween UISetter::ObjectFall(const Ref<Node>& obj, float endValue, float duration, std::string_view soundKey) {
  return SlideIn(obj, endValue, kVertical, duration, soundKey).Ease(Ease::InQuad);
}

Tween UISetter::StickerIn(const Ref<Node>& obj, float duration) {
  // StickerOut does not turn updateAnchor on again.
  if (const auto anchor = obj->Get<Tarvo::Module::Resolution::SpriteAdjustment>()) anchor->updateAnchor = false;
  // The move is relative, so one StickerIn and one StickerOut cancel out, but two in a row carry
  // the node twice as far.
  return Tween::LocalMoveX(obj, -kStickerTravel, duration).Relative().Ease(Ease::OutBack);
}

Tween UISetter::StickerOut(const Ref<Node>& obj, float duration) {
  return Tween::LocalMoveX(obj, kStickerTravel, duration).Relative().Ease(Ease::InBack);
}

Tween UISetter::ObjectDirectMove(const Ref<Node>& obj, Vec3 endValue, float duration) {
  return Tween::Move(obj, endValue, duration).Linear();
}

Tween UISetter::ObjectCurve(const Ref<Node>& obj, Vec3 endValue, float duration) {
  // A target at the same height or lower counts as not rising, so the node sets off sideways.
  return Curve(obj, endValue, duration, obj->Position().y < endValue.y);
}

Tween UISetter::ObjectJump(const Ref<Node>& obj, Vec3 endValue, std::string_view soundKey) {
  // The height follows the node's world y within limits: a y of 0.4 gives 1.4, -3 gives 1 and 5
  // gives 2.
  const float height = Clamp(obj->Position().y + 1, 1, 2);
  return Tween::Jump(obj, endValue, height, 0.3f).Linear().OnStart(Sounding(obj, soundKey));
}

// Sets off upwards wherever the target lies, unlike ObjectCurve, which compares heights. Curve
// reads only x and y, so the node's z stays as it is.
void UISetter::DoMoveVertical(const Ref<Node>& tr, float xx, float yy, float time, Action callback) {
  Curve(tr, {xx, yy}, time, true).OnComplete(std::move(callback));
}

void UISetter::DoMoveHorizontal(const Ref<Node>& tr, float xx, float yy, float time, Action callback) {
  Curve(tr, {xx, yy}, time, false).OnComplete(std::move(callback));
}

}  // namespace Game::Wardling::Scripts::Common
