/*
 * Opens a panel by fading the backdrop to 0.7 alpha while the panel grows from nothing, and closes
 * it by running both the other way in the same half second.
 */
#include "game/common/game_popup.h"

#include "module/sound/sound.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kDimAlpha = 0.7f;

}  // namespace

void GamePopup::Show(Action callback) {
  Sound::Play("popup_open");
  SetActive(true);
  Tween::Fade(back, kDimAlpha, kSeconds).From(0.f);
  Tween::Scale(popupBack, 1, kSeconds).From(0.f).Ease(Ease::OutBack).OnComplete(std::move(callback));
}

void GamePopup::Hide(Action callback) {
  Sound::Play("popup_close");
  Tween::Fade(back, 0, kSeconds);
  // The object stays active until the panel has shrunk; deactivating it sooner would cut the
  // closing motion short.
  Tween::Scale(popupBack, 0, kSeconds)
      .Ease(Ease::InBack)
      .OnComplete(Then([this] { SetActive(false); }))
      .OnComplete(std::move(callback));
}

void GamePopup::Describe(Fields& fields) {
  fields("back", back);
  fields("popupBack", popupBack);
}

}  // namespace Game::Wardling::Scripts::Common
