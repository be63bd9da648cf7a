#pragma once

#include "module/module.h"
#include "platform/core/event.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Input {

class UserInput;

using UserInputEvent = Event<Ref<UserInput>>;

/// Makes an object touchable by its collider, and keeps it in bounds while it is dragged. `SetEnabled` arms and
/// disarms it; disarming ends a running press without a release.
class UserInput : public Component {
 public:
  enum class EColliderType { Circle, Box, Polygon };

  /// `touchCollider`, or else the object's own.
  Ref<Collider> TouchCollider() const;
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// From the press until the release.
  bool IsClicked() const { return _isClicked; }
  /// Inside `onRelease`: whether the press ended on the collider. With a mouse, also while it is held.
  bool IsEnter() const { return _isEnter; }
  /// In the world: where it was created, or last saved.
  Vec3 StartPosition() const { return _startPosition; }
  void SetStartPosition(Vec3 position) { _startPosition = position; }
  void SaveStartPosition() { _startPosition = Position(); }

  /// Goes as near to `to` as the allowed directions and the screen, or the manager's boundary, let it.
  void Move(Vec3 to);
  /// Measures again how far the collider reaches from the object. Call it after changing collider or scale.
  void RefreshColliderData();
  void RemoveAllListeners();
  void ModifyCollsionRadius(float radius);
  void ModifyCollisionSize(Vec2 size);
  /// Of overlapping targets the one with the highest gets the press.
  int GetZOrder() const;
  /// Takes the object's circle, box or polygon as the touch collider, adding a circle when it has no collider.
  void FindColliderType();
  void UpdateCurrentScreenRatio();
  void UpdateCurrentScreenSize();

  void Describe(Fields& fields) override;
  void Inspect(ObjectReport& report) const override;

  UserInputEvent onPress;
  UserInputEvent onRelease;
  UserInputEvent onDrag;
  bool useClick = false;
  bool useDrag = false;
  mutable Ref<Collider> touchCollider;
  EColliderType colliderType = EColliderType::Circle;  // found at creation
  float customPaddingLeft = 0;
  float customPaddingRight = 0;
  float customPaddingTop = 0;
  float customPaddingBottom = 0;
  bool boundraryScreen = true;
  bool allowXAxis = true;
  bool allowLeft = true;
  bool allowRight = true;
  bool allowYAxis = true;
  bool allowUp = true;
  bool allowDown = true;
  bool addBannerHeight = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class InputManager;

  /// The world box that the collider has to stay in; none without a boundary or a camera.
  std::optional<Rect> MovableArea();

  bool _interactable = true;
  bool _isClicked = false;
  bool _isEnter = false;
  Vec3 _startPosition;
  float _ratio = 0;
  float _limitScreenVertical = 0;
  float _limitScreenHorizontal = 0;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _paddingTop = 0;
  float _paddingBottom = 0;
};

}  // namespace Tarvo::Module::Input
