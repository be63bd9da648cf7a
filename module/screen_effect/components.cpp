/*
 * Registers the screen effect components with the scene's type table, the module's own first and
 * the demo ones in a second call. LoadingView is not in the list: it is the base class of
 * LoadingProgress, LoadingSprite and LoadingSpriteNoBG, which are registered themselves.
 */
#include "module/screen_effect/components.h"

#include "module/screen_effect/demo/focus_test_1.h"
#include "module/screen_effect/demo/focus_test_2.h"
#include "module/screen_effect/demo/sample_test.h"
#include "module/screen_effect/fade.h"
#include "module/screen_effect/focus.h"
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/loading_spine.h"
#include "module/screen_effect/loading_sprite.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "module/screen_effect/screen_effect_manager.h"

namespace Tarvo::Module::ScreenEffect {

void AddScreenEffectComponents(ComponentTypes& types) {
  types.Add<ScreenEffectManager, Fade, Focus, LoadingProgress, LoadingSprite, LoadingSpriteNoBG, LoadingSpine>();
  types.Add<FocusTest1, FocusTest2, SampleTest>();
}

}  // namespace Tarvo::Module::ScreenEffect
