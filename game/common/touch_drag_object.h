#pragma once

#include <string>

#include "game/common/game.h"
#include "module/input/user_input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::Common {

/// A prop that the child picks up: it grows and comes to the front while held, plays its own sounds, and can jump
/// back home. It reacts only after `InitObject`.
class TouchDragObject : public UserInput {
 public:
  enum class EObjectType { NormalObject, StickerBarBigItem };
  using Handler = Callback<Ref<TouchDragObject>>;

  /// Takes its present place, scale and order as its home. It reacts only to the events that are given a handler.
  /// Call it once: after a second call every event is handled twice.
  void InitObject(Handler press = {}, Handler release = {}, Handler drag = {},
                  EObjectType objectType = EObjectType::NormalObject, float touchScale = 1.2f, int touchOrder = 0);

  /// The look of being held, without any handler. An `order` above 0 becomes its drawing order.
  void Press(int order = 0);
  /// The look of being let go, without any handler. With false it also stops taking touches, and the running one.
  void Release(bool enabled = true);
  /// Jumps home in 0.3 s, untouchable on the way; then it is back at its own order.
  void ComeBack(Action callback = {}, bool gentleCurve = false);
  /// -1 is the order that it had at `InitObject`.
  void SetOrginOrder(int order = -1);

  Vec3 StartPosition() const { return _startPos; }
  void SetStartPosition(Vec3 position) { _startPos = position; }
  Vec2 OriginScale() const { return _originScale; }
  void SetOriginScale(Vec2 scale) { _originScale = scale; }
  int TouchOrder() const { return _touchOrder; }
  void SetTouchOrder(int order) { _touchOrder = order; }

  void Describe(Fields& fields) override;

  float touchScale = 1.2f;
  Ref<Object> particle;          // for the stage to show; every release hides it
  std::string particleSoundKey;  // sounds from press to release
  std::string pressSoundKey;
  std::string releaseSoundKey;
  std::string combeckSoundKey;
  Handler callbackPress;
  Handler callbackRelease;
  Handler callbackDrag;
  Ref<SpriteRenderer> sprite;
  Ref<Skeleton> spine;

 private:
  void OnPress();
  void OnRelease();
  void OnDrag() { callbackDrag(this); }
  void LandHome();
  Ref<Renderer> OwnRenderer() const;

  Vec3 _startPos;
  int _order = 0;
  int _touchOrder = 0;
  Vec2 _originScale{1, 1};
  EObjectType _objectType = EObjectType::NormalObject;
};

}  // namespace Game::Wardling::Scripts::Common
