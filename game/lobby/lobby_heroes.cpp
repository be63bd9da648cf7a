// The heroes fly wherever the child takes them, and every touch of the map leaves a sparkle.
#include "game/common/firebase_manager.h"
#include "game/common/stage_kit.h"
#include "game/lobby/lobby_stage.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

constexpr float kCloseRanks = 0.6f;
constexpr float kSpread = 0.3f;
// Index into _particleList.
constexpr int kSparkle = 1;

}  // namespace

void Lobby_Stage::OnPress(Ref<UserInput> input) {
  FirebaseManager::Instance().Click("hero");
  for (const auto& hero : _smallHeroes) {
    Tween::Kill(hero);
    // The factor applies to where the hero is now, possibly halfway through an earlier move.
    // OnRelease therefore goes back to stored positions and doesn't reverse the factor.
    Tween::LocalMoveX(hero, hero->LocalPosition().x * kCloseRanks, kSpread);
    SetTrail(hero, Trail::kGlitter);
    // One who has not joined yet stays as he is.
    if (hero->IsActiveSelf()) UISetter::SetDifferentAnimation(hero, "idle_01", true);
  }
  _heroTouchPos = InputManager::Instance().GetInputWorldPosition();
  (void)input;
}

void Lobby_Stage::OnDrag(Ref<UserInput> /*input*/) {
  const Vec3 now = InputManager::Instance().GetInputWorldPosition();
  // Measured from the previous call, as _heroTouchPos moves along: from x 1.0 to 0.4 gives 0.6,
  // and the heroes face left with turn 0. Without sideways movement they keep their facing.
  const float leftward = _heroTouchPos.x - now.x;
  if (leftward != 0) {
    for (const auto& hero : ActiveHeroes()) {
      hero->SetTurn(leftward > 0 ? 0 : 180);
      UISetter::SetDifferentAnimation(hero, "side", true);
    }
  }
  // Dragging calls this again and again, so the sound mustn't restart each time. OnRelease stops
  // it.
  PlayUnlessPlaying("con_hero_fly");
  _heroTouchPos = now;
}

void Lobby_Stage::OnRelease(Ref<UserInput> /*input*/) {
  for (size_t idx = 0; idx < _smallHeroes.size(); ++idx) {
    const auto& hero = _smallHeroes[idx];
    Tween::Kill(hero);
    // Heroes who haven't joined were moved by OnPress as well, so they return too, before the
    // check that skips their voice and animation.
    Tween::LocalMoveX(hero, _smallHeroLocalPosX.at(idx), kSpread);
    SetTrail(hero, Trail::kSparkle);
    if (!hero->IsActiveSelf()) continue;
    // One pick serves both voice and animation, so the two match.
    const int pick = Random::Range(1, 3);
    Play(Format("con_{0}_select_0{1}", Lower(hero->Name()), pick));
    hero->Play(Format("touch_0{0}", pick));
    hero->Queue("idle_01", true);
  }
  Stop("con_hero_fly");
}

void Lobby_Stage::OnFrame() {
  if (Input::UsesMouse()) {
    MouseEventUpdate();
  } else {
    TouchEventUpdate();
  }
}

// A click sparkles even over a button.
void Lobby_Stage::MouseEventUpdate() {
  if (Input::MouseWentDown()) Sparkle(Input::MousePosition());
}

void Lobby_Stage::TouchEventUpdate() {
  for (const Touch& touch : Input::Touches()) {
    // A finger counts at the moment it lands, and not over a widget, unlike a mouse click.
    if (touch.phase != Touch::Phase::Began || Widgets::IsOver(touch.position)) continue;
    Sparkle(touch.position);
  }
}

void Lobby_Stage::Sparkle(Vec2 screenPoint) {
  const auto camera = Camera::Main();
  // The list must reach past index kSparkle for Spawn to have an effect to show.
  if (!camera || _particleList.size() <= kSparkle) return;
  const Vec2 at = camera->ScreenToWorld(screenPoint);
  Spawn(kSparkle, {at.x, at.y, 0});
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
