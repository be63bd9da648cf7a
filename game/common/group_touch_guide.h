#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/common/game.h"
#include "platform/core/random.h"

namespace Game::Wardling::Scripts::Common {

/// Draws an idle child's eye to the things that can be touched: every few seconds one of them moves, with a sound.
class GroupTouchGuide : public Component {
 public:
  /// The values of `type`.
  enum Hint {
    kScale,      // one pops, to `OriginScale` times `scale`
    kPingpong,   // one bobs, silently
    kRotate,     // one wiggles
    kWaveScale,  // all pop in turn, to `scale` itself, silently
    kScaleEx,    // one pops, to its own scale times `scale`
    kSoundOnly,  // for a stage that animates something itself in `onStartGuide`
  };

  /// The first hint comes after `delayTime` seconds, the others every `interval`.
  void Play(float delayTime = 4);
  /// A hint that is under way finishes.
  void Pause();

  /// Takes its present scale as its rest scale. An object is listed once at most.
  void AddObject(Ref<Node> object);
  /// These two start the wait again.
  void RemoveObject(Ref<Node> object);
  void RemoveAllObject();
  void RemoveAllObjectNoReset();
  int ObjectActiveCount() const { return static_cast<int>(ActiveObjects().size()); }

  /// At first the scale of the object added last.
  Vec2 OriginScale() const { return _originScale; }
  void SetOriginScale(Vec2 originScale) { _originScale = originScale; }

  void Describe(Fields& fields) override;

  float interval = 4;
  float scale = 1.2f;
  Action onStartGuide;
  std::string soundKey = "eff_object_guide_02";
  std::vector<Ref<Object>> touchObjects;
  int type = kScale;

 private:
  void OnFrame() override;

  std::vector<Ref<Object>> ActiveObjects() const;
  void PointOut(const Ref<Object>& object);
  void Tween_TouchGuide_Wait_Scale(const Ref<Object>& object, Vec2 restScale);
  void Tween_TouchGuide_Wait_ScaleEx(const Ref<Object>& object);
  void Tween_TouchGuide_Wait_Pingpong(const Ref<Object>& object);
  void Tween_TouchGuide_Wait_Rotate(const Ref<Object>& object);
  void Tween_TouchGuide_Wait_WaveScale();

  std::vector<std::pair<Ref<Object>, Vec2>> _originObjScale;
  float _waitingTime = 0;
  bool _isPlaying = false;
  // Which thing a hint points out is for the eye only. How many hints come before a touch depends on how long the
  // child waits, so they draw from a stream of their own and leave the game's draws as they would be without them.
  platform::RandomStream _random;
  Vec2 _originScale{1, 1};
};

}  // namespace Game::Wardling::Scripts::Common
