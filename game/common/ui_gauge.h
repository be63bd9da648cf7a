#pragma once

#include <concepts>

#include "game/common/game.h"
#include "platform/ui/image.h"

namespace Game::Wardling::Scripts::Common {

// A bar at the edge of the screen that slides in, fills towards a count and slides out.
class UIGauge : public Component {
 public:
  Ref<Object> rectTransform;  // carries the mask, and the child "Fill"
  Ref<Image> icon;            // rides on the edge of the fill; may be empty
  bool vertical = true;
  bool reverse = false;    // vertical only: starts full and drains from the top
  float fillSpeed = 0.4f;  // whole bars a second
  Ref<Object> particle;    // shown while it fills; may be empty
  bool isFillAni = false;  // a SetCount has yet to call back

  // Comes in empty; `maxCnt` fills it.
  void In(float maxCnt, Action callback = {}, bool soundPlay = true);
  // By `endValue` canvas pixels; a vertical one is there at once. A template, so that `{}` always means no callback.
  template <std::floating_point Distance>
  void In(float maxCnt, Distance endValue, bool soundPlay = true) {
    InBy(maxCnt, endValue, soundPlay);
  }
  void Out(Action callback = {}, bool soundPlay = true);
  // The icon bounces, and then it goes out.
  void BounceAndOut();

  // Fills towards the count and calls back once. The fill never shrinks.
  void SetCount(float cnt, Action callback = {});
  // SetCount, with a bounce of the icon.
  void Score(float cnt);
  // Shows a share from 0 to 1 at once.
  void SetGauge(float value) { SetValue(value); }
  float Shown() const { return _tempGauge; }

  void SetColor(Color back, Color fill);
  void SetIcon(Sprite sprite);  // at its own size

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void InBy(float maxCnt, float endValue, bool soundPlay);
  // Resets it, and gives the way that it has still to go.
  Vec3 Enter(float maxCnt, float distance, bool soundPlay);
  Vec3 Along(float distance) const { return vertical ? Vec3{distance, 0} : Vec3{0, distance}; }
  float Travel() const;
  void SetValue(float value);

  float _tempGauge = 0;
  float _maxCount = 0;
  float _currentCount = 0;
  bool _isIn = false;
  Action _callBack;
};

}  // namespace Game::Wardling::Scripts::Common
