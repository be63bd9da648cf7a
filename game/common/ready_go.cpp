/*
 * Plays a start signal in three beats: Show brings the sign in under a red lamp, Bounce makes it
 * jump and moves the light on to green, and Leave folds it away. Tween completions and timed calls
 * lead from one beat to the next, so Show returns at once. `_callback` is held until the end and
 * runs half a second after the sign has gone.
 */
#include "game/common/ready_go.h"

#include "game/common/ui_setter.h"
#include "module/sound/sound.h"
#include "module/sound/sound_manager.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {
namespace {

enum Lamp { kRed, kYellow, kGreen };

constexpr float kMoveSeconds = 0.3f;
constexpr float kHoldSeconds = 1.2f;
constexpr float kOffScreenX = 11;
// Full width and no height, so `_go` opens and closes in height alone.
constexpr Vec2 kFolded{1, 0};

}  // namespace

void ReadyGo::Show(Action callback) {
  _callback = std::move(callback);
  Beat(soundKey_0, 0);
  _bg = Find("Back");
  _go = Find("Go");
  SetActive(true);
  Light(kRed);
  Tween::Scale(_bg, 1, kMoveSeconds).From(0.f).Ease(Ease::OutBack);
  Tween::Scale(_go, 1, kMoveSeconds).From(kFolded).Delay(kMoveSeconds);
  // The back takes the first 0.3 seconds and this slide the next, so Bounce comes at 0.6.
  Tween::MoveX(_go, 0, kMoveSeconds).From(kOffScreenX).Delay(kMoveSeconds).OnComplete(Then(&ReadyGo::Bounce));
}

void ReadyGo::Bounce() {
  Beat(soundKey_1, 1);
  UISetter::Ggulung(_go);
  UISetter::SetActive(particle, true);
  After(0.25f, &ReadyGo::Light, kYellow);
  After(0.8f, &ReadyGo::Light, kGreen);
  // Counted from Show, yellow comes at 0.85 seconds, green at 1.4 and Leave at 1.8.
  After(kHoldSeconds, &ReadyGo::Leave);
}

void ReadyGo::Leave() {
  Beat(soundKey_2, 2);
  Tween::Scale(_go, kFolded, kMoveSeconds);
  Tween::MoveX(_go, -kOffScreenX, kMoveSeconds);
  Tween::Scale(_bg, 0, kMoveSeconds).OnComplete(Then([this] { After(0.5f, _callback.Take()); }));
}

// The move's own sound at once; its word after the words before it, or in their place if they have not begun.
void ReadyGo::Beat(const std::string& soundKey, size_t moment) {
  Sound::PlayIfSet(soundKey);
  // `words` may hold fewer than three entries; a beat beyond its end has only its sound.
  if (moment >= words.size()) return;
  for (size_t before = 0; before < moment; ++before) {
    // A word that is already being heard is not stopped, only one still waiting for its turn.
    if (SoundManager::Instance().IsWaitingForVoice(words[before])) Sound::Stop(words[before]);
  }
  Sound::PlayIfSet(words[moment]);
}

void ReadyGo::Light(int lamp) {
  // Lights one lamp and puts out the others. The index is the Lamp value, so `lamps` must be
  // listed as red, yellow, green.
  for (int index = 0; index < std::ssize(_lamps); ++index) _lamps[index]->SetActive(index == lamp);
}

void ReadyGo::Describe(Fields& fields) {
  fields("particle", particle);
  fields("soundKey_0", soundKey_0);
  fields("soundKey_1", soundKey_1);
  fields("soundKey_2", soundKey_2);
  fields("words", words);
  fields("lamps", _lamps);
}

}  // namespace Game::Wardling::Scripts::Common
