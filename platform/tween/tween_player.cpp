/*
 * Keeps running tracks in a list and advances each once per step, tolerating listeners that start
 * or kill tweens meanwhile.
 */
#include "platform/tween/tween_player.h"

#include <exception>

#include "platform/core/guard.h"
#include "platform/tween/tween_track.h"

namespace platform {
namespace {

bool RunsByItself(const TweenTrack& track) { return !track.nested && track.IsAlive(); }

}  // namespace

Tween TweenPlayer::Play(std::shared_ptr<TweenTrack> track) {
  _tracks.push_back(std::move(track));
  return Tween(_tracks.back());
}

void TweenPlayer::Step(float seconds) {
  // Taken before the loop because listeners may append through `Play`. Indices survive the
  // vector's growth, and `track` refers to the heap object, not to the slot.
  const std::size_t count = _tracks.size();
  bool anyEnded = false;
  for (std::size_t i = 0; i < count; ++i) {
    TweenTrack& track = *_tracks[i];
    if (!RunsByItself(track)) {
      anyEnded = true;
      continue;
    }
    try {
      track.Advance(seconds);
    } catch (const std::exception& fault) {
      LogFault(fault);
      track.Kill();  // or its setter would fail again in every frame
    }
  }
  // Removing only after the loop keeps the indices valid. A track that ends during its own step
  // may stay until the next one.
  if (anyEnded) std::erase_if(_tracks, [](const auto& track) { return !RunsByItself(*track); });
}

std::vector<std::shared_ptr<TweenTrack>> TweenPlayer::Matching(
    const std::function<bool(const TweenTrack&)>& test) const {
  std::vector<std::shared_ptr<TweenTrack>> found;
  for (const auto& track : _tracks) {
    if (RunsByItself(*track) && test(*track)) found.push_back(track);
  }
  return found;
}

}  // namespace platform
