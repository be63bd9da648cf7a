/*
 * Shows a line of text for a while, fades it out and destroys the toast. The setters return the
 * toast so they can be chained, `Build` checks that the parts were found, and `Show` sets the text
 * and starts the timer.
 */
#include "module/popup/toast.h"

#include "platform/core/log.h"
#include "platform/tween/tween.h"

namespace Tarvo::Module::Popup {

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void Toast::OnCreate() {
  _background = Get<Image>();
  _msgText = GetInChildren<Label>();
  // Has to follow the two lookups: the setters skip a part that is null, so defaults set earlier
  // would be lost.
  SetBackgroundColor(Define::TOAST_BACKGROUND_COLOR)
      .SetTextColor(Define::TOAST_TEXT_COLOR)
      .SetFontSize(Define::TOAST_FONT_SIZE);
}

Toast& Toast::SetBackgroundColor(Color32 color) {
  if (_background) _background->SetColor(color);
  return *this;
}

Toast& Toast::SetTextColor(Color32 color) {
  if (_msgText) _msgText->SetColor(color);
  return *this;
}

Toast& Toast::SetFontSize(int size) {
  if (_msgText) _msgText->SetFontSize(static_cast<float>(size));
  return *this;
}

Toast& Toast::SetDuration(float duration) {
  _showDuration = duration;
  return *this;
}

Toast& Toast::SetFadeOutDuration(float duration) {
  _fadeOutDuration = duration;
  return *this;
}

// Creates nothing: it marks the toast ready if both parts exist. A second call only warns.
void Toast::Build() {
  if (!_background || !_msgText) {
    Log::Warning("Toast 생성에 실패 했습니다.");
    return;
  }
  if (_isInit) Log::Warning("이미 생성되었습니다.");
  _isInit = true;
}

// A missing `Build` is logged but does not stop the toast.
void Toast::Show(std::string message, Action endCallback) {
  if (!_isInit) Log::Warning("Toast를 생성후 호출하세요.");
  if (_msgText) _msgText->SetText(std::move(message));
  Log::Info("show toast");
  FadeOut(_showDuration, std::move(endCallback));
}

void Toast::Show(std::string message, float duration, Action endCallback) {
  // The duration is stored, so a later `Show` without one uses it too.
  SetDuration(duration).Show(std::move(message), std::move(endCallback));
}

void Toast::FadeOut(float duration, Action action) {
  // The wait and the fades share one timeline: for a duration of 2 both fades start at 2 and end
  // at 3.
  const Sequence fade = Tween::Sequence(this).Wait(duration);
  if (_background) fade.Insert(duration, Tween::Fade(_background, 0, kFadeSeconds));
  if (_msgText) fade.Insert(duration, Tween::Fade(_msgText, 0, kFadeSeconds));
  fade.OnComplete(std::move(action)).OnComplete(Then(&Node::Destroy));
}

}  // namespace Tarvo::Module::Popup
