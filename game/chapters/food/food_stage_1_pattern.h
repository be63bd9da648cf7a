#pragma once

#include <vector>

#include "game/common/bezier_curve.h"
#include "game/common/group_touch_guide.h"
#include "game/common/touch_drag_object.h"

namespace Game::Wardling::Scripts::_06_Food {

// One stroke of the massage: a star follows a dotted curve as far as the finger has gone in the stroke's direction.
class Food_Stage_1_Pattern : public Component {
 public:
  Callback<Ref<BezierCurve>> closeCallback;  // the stroke is done

  // `callback` runs once the star can be touched.
  void Show(Ref<GroupTouchGuide> guide, Action callback = {});
  void Hide();

  void Describe(Fields& fields) override;

 private:
  enum Direction { kDown, kRight, kUp };
  enum Effect { kTrail, kDone };

  void OnCreate() override;
  void ArmStar();
  void OnPress();
  void OnDrag();
  void OnRelease();
  void SetMoveDis(float distance);
  void Complete();
  // How much of `way` goes in the stroke's direction.
  float Along(Vec3 way) const;

  int _type = kDown;
  std::vector<Ref<Object>> _particleList;
  Ref<TouchDragObject> _touch;
  Ref<BezierCurve> _bezierCurve;
  Ref<GroupTouchGuide> _touchGuide;
  float _distance = 0;  // of the whole stroke, along its direction
  Vec3 _startPos;       // the furthest that the finger has been
  float _moveDis = 0;
};

}  // namespace Game::Wardling::Scripts::_06_Food
