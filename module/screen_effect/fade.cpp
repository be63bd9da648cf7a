/*
 * Drives the image on its own object, at once through the setters or over time through a tween
 * whose completion runs the caller's callback.
 */
#include "module/screen_effect/fade.h"

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::ScreenEffect {

void Fade::OnCreate() { _image = Get<Image>(); }

void Fade::SetColor(Color color) { _image->SetColor(color.WithAlpha(_image->Alpha())); }
void Fade::SetAlpha(float alpha) { _image->SetAlpha(alpha); }

void Fade::Change(float fadeValue, float fadeDuration, Ease easeType, Action endCallback) {
  Tween::Fade(_image, fadeValue, fadeDuration).Ease(easeType).OnComplete(std::move(endCallback));
}

}  // namespace Tarvo::Module::ScreenEffect
