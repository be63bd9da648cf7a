/*
 * Plays the intro as a fixed timeline over the objects of its prefab. The first frame starts the
 * fall and schedules the later steps, which rely on the earlier ones having finished. It closes
 * through Overlay, so whoever showed it is told in the same way after a tap as at the end.
 */
#include "module/native/plugin/intro.h"

#include "platform/scene/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Native {
namespace {

// Seconds from the start.
constexpr float kLandAt = 0.5f;
constexpr float kPlasterAt = 0.95f;
constexpr float kCheerAt = 1.35f;
constexpr float kNameAt = 1.6f;
constexpr float kEndAt = 3.4f;

// Canvas pixels.
constexpr float kFallHeight = 640;
constexpr float kHopHeight = 46;

void PopUp(const Ref<Object>& object, float delay) {
  object->SetActive(true);
  // The object's own scale is read as the target, so it grows from nothing to the size it has in
  // the prefab.
  Tween::Scale(object, object->Scale(), 0.35f).From(0).Delay(delay).Ease(Ease::OutBack);
}

}  // namespace

void Intro::Describe(Fields& fields) {
  // The base fields come too: Overlay::OnCreate needs the close button.
  Overlay::Describe(fields);
  fields("shield", _shield);
  fields("happyFace", _happyFace);
  fields("plaster", _plaster);
  fields("rays", _rays);
  fields("sparkles", _sparkles);
  fields("letters", _letters);
}

// The delays all count from this frame and not from one another: the plaster starts at 0.95, which
// is 0.45 seconds after the landing at 0.5.
void Intro::OnFirstFrame() {
  Tumble();
  After(kLandAt, &Intro::Land);
  After(kPlasterAt, &Intro::StickPlaster);
  After(kCheerAt, &Intro::Cheer);
  After(kNameAt, &Intro::SpellName);
  After(kEndAt, &Intro::Close);
}

void Intro::Tumble() {
  // Read before the tween moves the shield: with a rest at 100 the fall starts at 740 and ends at
  // 100.
  const float rest = _shield->LocalPosition().y;
  _shield->SetActive(true);
  Tween::LocalMoveY(_shield, rest, kLandAt).From(rest + kFallHeight).Ease(Ease::InQuad);
  Tween::Rotate(_shield, -8, kLandAt).From(40);
}

// Lasts 0.45 seconds from 0.5, so the squash is over at 0.95, just as the plaster arrives.
void Intro::Land() { Tween::PunchScale(_shield, {0.22f, -0.26f}, 0.45f, 6, 0.5f); }

void Intro::StickPlaster() {
  _plaster->SetActive(true);
  Tween::Scale(_plaster, _plaster->Scale(), 0.25f).From(2.4f).Ease(Ease::InQuad);
  Tween::Fade(_plaster->Get<Image>(), 1, 0.15f).From(0);
}

void Intro::Cheer() {
  _shield->Get<Image>()->SetSprite(_happyFace);
  Tween::Rotate(_shield, 0, 0.3f);
  // The hop is relative to the current height, so it must not start before the fall has ended.
  Tween::LocalMoveY(_shield, kHopHeight, 0.22f).Relative().Yoyo(4);
  PopUp(_rays, 0);
  // Turns until the intro closes: 3.4 - 1.35 = 2.05 seconds.
  Tween::Spin(_rays, -40, kEndAt - kCheerAt).Linear();

  _sparkles->SetActive(true);
  float delay = 0;
  for (const Ref<Object>& sparkle : _sparkles->Children()) {
    // The delay grows before it is used, so the first sparkle waits 0.06 seconds and the second
    // 0.12.
    PopUp(sparkle, delay += 0.06f);
    Tween::Rotate(sparkle, -sparkle->Rotation(), 0.6f).Ease(Ease::InOutSine).Yoyo();
  }
}

void Intro::SpellName() {
  _letters->SetActive(true);
  float delay = 0;
  // A fifth letter would wait 0.35 seconds and so start 1.95 seconds into the intro; a long name
  // must still fit before kEndAt.
  for (const Ref<Object>& letter : _letters->Children()) PopUp(letter, delay += 0.07f);
}

}  // namespace Tarvo::Module::Native
