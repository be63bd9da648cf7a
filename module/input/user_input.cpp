/*
 * Registers an object with InputManager while it is enabled and works out where a drag may put it.
 * The manager calls Move with the wanted position; Move first drops barred directions and then
 * clamps to MovableArea, less the paddings. Those paddings are stored, not measured on each move,
 * so RefreshColliderData has to run before they are right. The screen limits, by contrast, are
 * worked out anew whenever no boundary is set.
 */
#include "module/input/user_input.h"

#include <algorithm>

#include "module/input/input_manager.h"
#include "module/resolution/resolution_manager.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton.h"

namespace Tarvo::Module::Input {

Ref<Collider> UserInput::TouchCollider() const {
  // A removed collider lingers until the end of the frame, while its replacement is wanted at once.
  if (!touchCollider || touchCollider->IsRemoved()) touchCollider = Get<Collider>();
  return touchCollider;
}

void UserInput::SetInteractable(bool interactable) {
  if (interactable) {
    InputManager::Instance().Add(this);
  } else {
    // Removal also ends a running press on this object, without onRelease.
    InputManager::Instance().Remove(this);
  }
  _interactable = interactable;
}

void UserInput::Move(Vec3 to) {
  const Vec3 now = Position();
  // A barred direction keeps the present coordinate: with allowLeft off, an object at x 2 asked to
  // go to 1 stays at 2, but may still go to 3.
  if (!allowXAxis || (!allowLeft && to.x < now.x) || (!allowRight && to.x > now.x)) to.x = now.x;
  if (!allowYAxis || (!allowUp && to.y > now.y) || (!allowDown && to.y < now.y)) to.y = now.y;
  if (const auto area = MovableArea(); area && boundraryScreen) {
    // In an area too small for it, the left and the top edge are tried first.
    const float top = area->max.y - _paddingTop;
    if (allowXAxis) to.x = Clamp(to.x, area->min.x + _paddingLeft, area->max.x - _paddingRight);
    // For an area from -5 to 5 with paddings of 1, a wanted y of 4.7 becomes 4 and one of -6
    // becomes -4.
    if (allowYAxis) to.y = to.y > top ? top : std::max(to.y, area->min.y + _paddingBottom);
  }
  SetPosition(to);
}

std::optional<Rect> UserInput::MovableArea() {
  InputManager& manager = InputManager::Instance();
  if (const auto boundary = manager.MovableBoundary()) {
    return Rect::Around(boundary->Position().XY() + boundary->Offset(), boundary->Size());
  }
  UpdateCurrentScreenRatio();
  UpdateCurrentScreenSize();
  const auto camera = manager.MainCamera();
  if (!camera) return std::nullopt;
  // The limits are half sizes, hence the doubling: an orthographic size of 5 at ratio 0.5 gives a
  // box 5 wide and 10 high.
  return Rect::Around(camera->Position().XY(), Vec2{_limitScreenHorizontal, _limitScreenVertical} * 2);
}

void UserInput::RefreshColliderData() {
  Rect reach;
  if (const auto collider = TouchCollider()) {
    // Only the scale is applied, so the reach is measured from the object's own position, without
    // its rotation.
    reach = collider->LocalOutline().Transformed(Affine::Compose({}, 0, WorldScale())).Box();
  }
  // The minimum is negative on the left, so subtracting it gives a distance: a collider from -0.5
  // to 0.7 adds 0.5 on the left and 0.7 on the right.
  _paddingLeft = customPaddingLeft - reach.min.x;
  _paddingRight = customPaddingRight + reach.max.x;
  _paddingTop = customPaddingTop + reach.max.y;
  _paddingBottom = customPaddingBottom - reach.min.y;
  // The boundary is looked at only now; setting or clearing one later changes the padding at the
  // next call.
  if (addBannerHeight && !InputManager::Instance().MovableBoundary()) {
    _paddingBottom += Resolution::ResolutionManager::Instance().BannerHeight();
  }
}

void UserInput::RemoveAllListeners() {
  onPress.Clear();
  onRelease.Clear();
  onDrag.Clear();
}

void UserInput::ModifyCollsionRadius(float radius) {
  if (!TouchCollider()) return;
  const auto circle = touchCollider.As<CircleCollider>();
  // Another kind of collider is left as it is, with an error in the log.
  if (!circle) return Log::Error("CircleCollider2D를 찾을수 없습니다 {0}", Name());
  circle->SetRadius(radius);
}

void UserInput::ModifyCollisionSize(Vec2 size) {
  if (!TouchCollider()) return;
  const auto box = touchCollider.As<BoxCollider>();
  if (!box) return Log::Error("BoxCollider2D 찾을수 없습니다 {0}", Name());
  box->SetSize(size);
}

int UserInput::GetZOrder() const {
  // A sprite goes before a skeleton when the object has both; with neither the order is 0.
  if (const auto sprite = GetInChildren<SpriteRenderer>()) return sprite->Order();
  const auto skeleton = GetInChildren<Skeleton>();
  return skeleton ? skeleton->Order() : 0;
}

void UserInput::FindColliderType() {
  if (!touchCollider) touchCollider = Get<CircleCollider>();
  if (!touchCollider) touchCollider = Get<BoxCollider>();
  if (!touchCollider) touchCollider = Get<PolygonCollider>();
  // TouchCollider still accepts a collider of some other kind, so a circle is added only when
  // there is none at all. With another kind, colliderType keeps its old value.
  if (!TouchCollider()) touchCollider = Add<CircleCollider>();
  if (touchCollider.As<CircleCollider>()) colliderType = EColliderType::Circle;
  if (touchCollider.As<BoxCollider>()) colliderType = EColliderType::Box;
  if (touchCollider.As<PolygonCollider>()) colliderType = EColliderType::Polygon;
}

void UserInput::UpdateCurrentScreenRatio() {
  const Vec2 screen = Screen::Size();
  // A screen without height would divide by zero, so the last ratio stays. A screen of 2400 by
  // 1000 has 2.4 and is capped at MaxScreenRatio.
  if (screen.y > 0) _ratio = std::min(InputManager::MaxScreenRatio, screen.x / screen.y);
}

void UserInput::UpdateCurrentScreenSize() {
  const auto camera = InputManager::Instance().MainCamera();
  if (!camera) return;
  _limitScreenVertical = camera->OrthographicSize();
  _limitScreenHorizontal = _limitScreenVertical * _ratio;
}

void UserInput::Describe(Fields& fields) {
  fields("useClick", useClick);
  fields("useDrag", useDrag);
  fields("touchCollider", touchCollider);
  fields("interactable", _interactable);
  fields("customPaddingLeft", customPaddingLeft);
  fields("customPaddingRight", customPaddingRight);
  fields("customPaddingTop", customPaddingTop);
  fields("customPaddingBottom", customPaddingBottom);
  fields("boundraryScreen", boundraryScreen);
  fields("allowXAxis", allowXAxis);
  fields("allowLeft", allowLeft);
  fields("allowRight", allowRight);
  fields("allowYAxis", allowYAxis);
  fields("allowUp", allowUp);
  fields("allowDown", allowDown);
  fields("addBannerHeight", addBannerHeight);
}

void UserInput::Inspect(ObjectReport& report) const {
  if (const auto box = InputManager::Instance().PressableBox(*this)) report.touch = box;
}

void UserInput::OnCreate() {
  SaveStartPosition();
  // Without this test FindColliderType would give a circle to an object that has no collider.
  if (touchCollider || Get<Collider>()) FindColliderType();
  // If useDrag is switched on later, the paddings are still zero until RefreshColliderData is
  // called.
  if (!useDrag) return;
  UpdateCurrentScreenRatio();
  UpdateCurrentScreenSize();
  RefreshColliderData();
}

void UserInput::OnEnable() { InputManager::Instance().Add(this); }

void UserInput::OnDisable() {
  // The manager may be gone before its targets, so its existence is checked first.
  if (InputManager::Exist()) InputManager::Instance().Remove(this);
}

}  // namespace Tarvo::Module::Input
