/*
 * Sends a bubble up from below the picture to above it, swaying as it goes, and destroys it at the
 * top, after a fade or after a tap. Create has to come first, as it fetches the components that
 * the other methods use and starts the rise.
 */
#include "game/chapters/sea/sea_stage_4_bubble.h"

#include "game/common/util.h"
#include "module/input/user_input.h"
#include "module/resolution/resolution_manager.h"
#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr float kFadeFrom = 0.75f;  // of the rise

}  // namespace

void Sea_Stage_4_Bubble::Create(int type, int count) {
  _type = type;
  _gameSize = ResolutionManager::Instance().GameRealSize();
  _sprite = Get<SpriteRenderer>();
  _input = Get<UserInput>();
  _input->onPress.Add(Then(&Sea_Stage_4_Bubble::OnPress));
  _sprite->SetSprite(_atlas.GetSprite(Format("sea_warmup_{0}", type)));
  // Later bubbles are drawn over earlier ones, until the 101st, with a count of 100, starts again
  // at 0.
  _sprite->SetOrder(count % 100);
  Move();
}

void Sea_Stage_4_Bubble::Move() {
  const float speed = Random::Range(1.5f, 3.f);
  const float halfWidth = _gameSize.x;
  // The middle stays free: with a halfWidth of 9 it rises between -6.5 and -2 or between 2.5 and
  // 7.
  const float x = Util::IsTrueOrFalse() ? Random::Range(-(halfWidth - 2.5f), -2.f) : Random::Range(2.5f, halfWidth - 2);
  const float wobble = (Util::IsTrueOrFalse() ? 0.3f : -0.3f) * static_cast<float>(Random::Range(2, 6));
  SetLocalPosition({x, -1 - _gameSize.y});

  Tween::LocalMoveX(this, wobble, Random::Range(0.8f, 1.2f)).Relative().Ease(Ease::InOutQuad).Yoyo();
  _move = Tween::LocalMoveY(this, _gameSize.y + 1, speed).SpeedBased().Linear();
  _move.OnUpdate(Then([this] {
    if (_move.Progress() >= kFadeFrom) FadeOut();
  }));
  _move.OnComplete(Then([this] {
    Tween::Kill(this);
    Destroy();
  }));
}

void Sea_Stage_4_Bubble::FadeOut() {
  // The rise calls this on each update past three quarters of the way, and only the first call may
  // start the fade.
  if (std::exchange(_isFadeOut, true)) return;
  _input->SetEnabled(false);
  Tween::Fade(_sprite, 0, 0.5f);
  Tween::Scale(this, 0.8f, 1).OnComplete(Then([this] { Destroy(); }));
}

void Sea_Stage_4_Bubble::OnPress() {
  if (calback) calback(_type);
  // This comes after the callback because the last pop makes the stage fade every bubble, this one
  // too. Killing the tweens then stops that slow shrink along with the rise, and the quick pop
  // below takes over.
  Tween::Kill(this);
  _input->SetEnabled(false);
  Sound::Play("drowning_4_pop");
  InstantiateAt(_particleList.at(_type), Position());
  Tween::Scale(this, 1.1f, 0.05f).Ease(Ease::OutBack).OnComplete(Then([this] {
    Tween::Fade(_sprite, 0, 0.1f);
    Tween::Scale(this, 0.5f, 0.2f).OnComplete(Then([this] { Destroy(); }));
  }));
}

void Sea_Stage_4_Bubble::Describe(Fields& fields) {
  fields("atlas", _atlas);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
