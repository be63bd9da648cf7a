// An iris: a cover over the whole screen with a hole that closes on a point or opens from it.
#pragma once

#include "module/module.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace platform {
class Image;
}

namespace Tarvo::Module::ScreenEffect {

class Focus : public Component {
 public:
  static constexpr float kClosed = 0;
  static constexpr float kOpen = 2.5f;

  void SetPosition(Vec2 position);  // the hole's centre in screen pixels, not the object's place
  void SetAlpah(float alpha);
  void SetEase(EaseCurve type) { _easeType = std::move(type); }  // a named ease or a drawn curve
  void SetTexture2D(const Sprite& texture2D);
  void SetSize(float size);
  void Change(float radius, float duration, Action endCallback = {});

 protected:
  void OnCreate() override;

 private:
  float Size() const;

  Ref<Image> _image;
  EaseCurve _easeType = Ease::OutQuad;
};

}  // namespace Tarvo::Module::ScreenEffect
