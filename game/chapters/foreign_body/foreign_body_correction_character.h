#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/game.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// A child of the toy game. It plays until it is tempted to misuse its toy; a tap in time stops it.
class ForeignBody_Correction_Character : public Component {
 public:
  enum Toy { kBricks, kSlime, kBeads };

  int selectIdx = kBricks;  // its toy
  std::string characterName;
  Ref<Skeleton> spine;
  bool isReady = true;        // it may be tempted
  Event<> calback;            // it was stopped in time
  Callback<std::string> say;  // says one of its lines
  Callback<std::string> cry;  // its danger cry, which has the voice as soon as it goes bad

  // Its own line of that key: "{0}" is its name and "{1}" its toy.
  std::string LineOf(std::string_view key) const;

  void TakeToy(Action onThanked);
  void Play();
  // In the tutorial it waits for the tap for ever.
  void Bad(bool tutorial);
  void Clear();
  void Happy();

  void Describe(Fields& fields) override;

 private:
  using Self = ForeignBody_Correction_Character;
  enum Effect { kStopped, kHurt = 2, kHappy, kSignVanishes };

  void OnFirstFrame() override;
  void OnPress();
  void Yes();
  void Hurt();
  void PlayOnAfter(std::string_view animation);
  void Say(std::string_view key) const;
  void Spawn(Effect effect, Vec3 position);
  std::string WithToy(std::string_view animation) const;

  std::vector<Ref<Object>> _particleList;
  Ref<UserInput> _input;
  Ref<Object> _caution;
  bool _isBad = false;
  Tween _tweenBad;
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
