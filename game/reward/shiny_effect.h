#pragma once

#include <string_view>
#include "game/common/game.h"

#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::_00_Reward {

// Sweeps a band of light once across a sprite.
class ShinyEffect : public Component {
 public:
  void PlayAfter(float delay);
  void Stop();

  bool IsPlaying() const { return _isPlaying; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetUVRect();
  void Rest();

  // The band's properties in the sprite's shader.
  static constexpr std::string_view ShineLocationID = "_ShineLocation";
  static constexpr std::string_view ShineWidthID = "_ShineWidth";
  static constexpr std::string_view ShineBrightnessID = "_ShineBrightness";
  static constexpr std::string_view ShineGlossID = "_ShineGloss";
  static constexpr std::string_view UVMinID = "_UVMin";
  static constexpr std::string_view UVMaxID = "_UVMax";

  float _duration = 1;
  float _shineWidth = 0.2f;
  float _brightness = 1;
  float _gloss = 0;
  Ref<SpriteRenderer> _sr;
  Material _mat{Shader::Shine};  // this object's own, given to the renderer at every change
  Sprite _cachedSprite;
  float _playAt = -1;
  bool _isPlaying = false;
};

}  // namespace Game::Wardling::Scripts::_00_Reward
