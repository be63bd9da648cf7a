/*
 * Fades the dark layer under "Root": Show activates the root before the fade begins, and Hide
 * deactivates it only after the fade has ended, so the layer doesn't vanish at once.
 */
#include "game/common/tutorial.h"

#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kSeconds = 0.3f;
constexpr float kDimAlpha = 0.7f;

}  // namespace

void Tutorial::Show(Action callback) {
  Root()->SetActive(true);
  Tween::Fade(Back(), kDimAlpha, kSeconds).From(0.f).Linear().OnComplete(std::move(callback));
}

void Tutorial::Hide(Action callback) {
  Tween::Fade(Back(), 0, kSeconds)
      .Linear()
      .OnComplete(Then([this] { Root()->SetActive(false); }))
      .OnComplete(std::move(callback));
}

}  // namespace Game::Wardling::Scripts::Common
