/*
 * Plays a skeleton animation by name; _isPlaying is set before Play and cleared by a completion
 * handler added ahead of the caller's.
 */
#include "module/screen_effect/loading_spine.h"

#include "platform/skeleton/skeleton.h"

namespace Tarvo::Module::ScreenEffect {

void LoadingSpine::OnCreate() { _skeletonGraphic = GetInChildren<Skeleton>(); }

void LoadingSpine::PlayAnimation(std::string_view key, Action endCallback) {
  _isPlaying = true;
  _skeletonGraphic->Play(key).OnComplete(Then([this] { _isPlaying = false; })).OnComplete(std::move(endCallback));
}

}  // namespace Tarvo::Module::ScreenEffect
