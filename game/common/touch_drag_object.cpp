/*
 * Gives a touchable object its held look, its sounds and its way home. InitObject records the home
 * state and subscribes to the events; OnPress and OnRelease then change the look, call the stage's
 * handler and play the sounds, in that order. ComeBack returns to the recorded place and scale,
 * and LandHome makes the object touchable again.
 */
#include "game/common/touch_drag_object.h"

#include "module/sound/sound.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void TouchDragObject::InitObject(Handler press, Handler release, Handler drag, EObjectType objectType, float touchScale,
                                 int touchOrder) {
  _startPos = Position();
  _originScale = Scale();
  _objectType = objectType;
  _touchOrder = touchOrder;
  this->touchScale = touchScale;
  sprite = Get<SpriteRenderer>();
  spine = Get<Skeleton>();
  // OwnRenderer chooses between sprite and spine, so both have to be looked up before this.
  if (const auto renderer = OwnRenderer()) _order = renderer->Order();
  callbackPress = std::move(press);
  callbackRelease = std::move(release);
  callbackDrag = std::move(drag);
  // OnPress calls its handler without a test, so it may be subscribed only when there is one.
  // Without a press handler, a touch therefore brings neither growth nor press sound.
  if (callbackPress) onPress.Add(Then(&TouchDragObject::OnPress));
  if (callbackRelease) onRelease.Add(Then(&TouchDragObject::OnRelease));
  if (callbackDrag) onDrag.Add(Then(&TouchDragObject::OnDrag));
}

void TouchDragObject::Press(int order) {
  const Vec2 heldScale = _originScale * touchScale;
  if (_objectType == EObjectType::StickerBarBigItem) {
    // A pop still running is finished rather than cut off, so that the next one doesn't start from
    // a half-grown scale.
    Tween::Complete(this);
    Tween::Scale(this, heldScale, kPopSeconds).Linear().Yoyo(2);
    return;
  }
  Tween::Kill(this);
  SetScale(heldScale);
  RefreshColliderData();
  if (order > 0) SetOrginOrder(order);
}

void TouchDragObject::Release(bool enabled) {
  if (particle) particle->SetActive(false);
  if (!particleSoundKey.empty()) Sound::Stop(particleSoundKey);
  SetScale(_originScale);
  SetEnabled(enabled);
}

void TouchDragObject::ComeBack(Action callback, bool gentleCurve) {
  Sound::PlayIfSet(combeckSoundKey);
  Tween::Scale(this, _originScale, kFlightSeconds).Linear();
  SetEnabled(false);
  // The height follows the drop point within 1 to 2: y = 0.5 gives 1.5, y = -3 gives 1 and y = 4
  // gives 2.
  const float height = gentleCurve ? 1 : Clamp(Position().y + 1, 1, 2);
  Tween::Jump(this, _startPos, height, kFlightSeconds)
      .Linear()
      .OnComplete(Then(&TouchDragObject::LandHome))
      .OnComplete(std::move(callback));
}

void TouchDragObject::SetOrginOrder(int order) {
  if (const auto renderer = OwnRenderer()) renderer->SetOrder(order == -1 ? _order : order);
}

void TouchDragObject::Describe(Fields& fields) {
  UserInput::Describe(fields);
  fields("touchScale", touchScale);
  fields("particle", particle);
  fields("particleSoundKey", particleSoundKey);
  fields("pressSoundKey", pressSoundKey);
  fields("releaseSoundKey", releaseSoundKey);
  fields("combeckSoundKey", combeckSoundKey);
}

void TouchDragObject::OnPress() {
  Press(_touchOrder);
  callbackPress(this);
  Sound::PlayIfSet(pressSoundKey);
  Sound::PlayIfSet(particleSoundKey);
}

void TouchDragObject::OnRelease() {
  // Release enables the object, so it has to come before the handler, which may call ComeBack and
  // disable it for the flight.
  Release();
  callbackRelease(this);
  Sound::PlayIfSet(releaseSoundKey);
}

void TouchDragObject::LandHome() {
  SetEnabled(true);
  SetOrginOrder();
}

Ref<Renderer> TouchDragObject::OwnRenderer() const { return sprite ? Ref<Renderer>(sprite) : Ref<Renderer>(spine); }

}  // namespace Game::Wardling::Scripts::Common
