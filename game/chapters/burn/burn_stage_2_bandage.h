#pragma once

#include <vector>

#include "game/common/bezier_curve.h"
#include "game/common/game.h"
#include "game/common/touch_drag_object.h"

namespace Game::Wardling::Scripts::_07_Burn {

// One layer round the broken leg, put on by pulling its roll down its path. The layer shows where the roll has been.
class Burn_Stage_2_Bandage : public Component {
 public:
  // Brings its roll out; `callback` runs once, when the layer is on.
  void Ready(Action callback);
  Vec3 StartPos() const;
  Vec3 EndPos() const;
  float GetRotateZ() const { return rotateZ; }

  void Describe(Fields& fields) override;

  int idx = 0;  // the last layer is 3
  float rotateZ = 0;
  Action pressCallBack;
  Action releaseCallBack;

 private:
  static constexpr int kLastLayer = 3;

  void OnPress();
  void OnRelease();
  void OnDrag();
  void Finish();
  void ArmRoll();
  Vec3 PointAt(float share) const;

  std::vector<Ref<Object>> _particleList;
  Ref<TouchDragObject> _touch;
  Ref<BezierCurve> _bezierCurve;
  Ref<Skeleton> _touchSpine;
  float _distance = 0;
  Vec3 _startPos;
  float _moveDis = 0;
  Action _callBack;
};

}  // namespace Game::Wardling::Scripts::_07_Burn
