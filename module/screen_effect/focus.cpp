/*
 * Steers the iris through the image's material, which holds the position, mask texture and scale;
 * only the alpha belongs to the image itself. Size reads the scale back to give the tween in
 * Change its starting value.
 */
#include "module/screen_effect/focus.h"

#include "platform/core/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::ScreenEffect {

void Focus::OnCreate() { _image = Get<Image>(); }

void Focus::SetPosition(Vec2 position) {
  const Vec2 screen = Screen::Size();
  if (screen.x == 0 || screen.y == 0) return;
  // The material takes fractions of the screen: 960, 270 on a 1920x1080 screen becomes 0.5, 0.25.
  _image->EditMaterial().SetVector("_MaskPosition", {position.x / screen.x, position.y / screen.y, 0, 0});
}

void Focus::SetAlpah(float alpha) { _image->SetAlpha(alpha); }
void Focus::SetTexture2D(const Sprite& texture2D) { _image->EditMaterial().SetTexture("_MaskTex", texture2D); }
void Focus::SetSize(float size) { _image->EditMaterial().SetFloat("_Scale", size); }
float Focus::Size() const { return _image->GetMaterial().GetFloat("_Scale"); }

void Focus::Change(float radius, float duration, Action endCallback) {
  Tween::Property(Ref(this), &Focus::Size, &Focus::SetSize, radius, duration)
      .Ease(_easeType)
      .OnComplete(std::move(endCallback));
}

}  // namespace Tarvo::Module::ScreenEffect
