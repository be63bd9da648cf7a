#include "game/reward/shiny_effect.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_00_Reward {
namespace {

float GameTime() { return static_cast<float>(Time::Now()); }

}  // namespace

void ShinyEffect::OnCreate() {
  _sr = Get<SpriteRenderer>();
  if (_sr->GetMaterial().GetShader() == Shader::Shine) _mat = _sr->GetMaterial();
  Rest();
}

// The band runs over the sprite's own part of its page, from one side fully to the other.
void ShinyEffect::SetUVRect() {
  const Sprite& sprite = _sr->GetSprite();
  if (!sprite) return;
  _cachedSprite = sprite;
  const Rect uv = sprite.Uv();
  _mat.SetVector(UVMinID, {std::min(uv.min.x, uv.max.x), std::min(uv.min.y, uv.max.y), 0, 0});
  _mat.SetVector(UVMaxID, {std::max(uv.min.x, uv.max.x), std::max(uv.min.y, uv.max.y), 0, 0});
}

// Fits the band to the sprite, dark, and hands the material over once.
void ShinyEffect::Rest() {
  SetUVRect();
  _mat.SetFloat(ShineWidthID, _shineWidth);
  _mat.SetFloat(ShineGlossID, _gloss);
  _mat.SetFloat(ShineBrightnessID, 0);
  _sr->SetMaterial(_mat);
}

void ShinyEffect::PlayAfter(float delay) {
  _playAt = GameTime() + delay;
  _isPlaying = true;
  Rest();
}

void ShinyEffect::Stop() {
  _isPlaying = false;
  Rest();
}

void ShinyEffect::OnFrame() {
  if (!_isPlaying) return;
  const float now = GameTime();
  if (now < _playAt) {
    // A sprite swapped in while the band waits gets its own part of the page.
    if (!(_sr->GetSprite() == _cachedSprite)) Rest();
    return;
  }
  if (now >= _playAt + _duration) return Stop();
  // The band's way depends on its width alone, so that a renderer without a sprite sweeps too.
  const float from = _shineWidth + 1;
  const float to = -_shineWidth;
  const float k = std::clamp((now - _playAt) / _duration, 0.f, 1.f);
  _mat.SetFloat(ShineLocationID, from + (to - from) * k);
  _mat.SetFloat(ShineBrightnessID, _brightness);
  _sr->SetMaterial(_mat);
}

void ShinyEffect::Describe(Fields& fields) {
  fields("duration", _duration);
  fields("shineWidth", _shineWidth);
  fields("brightness", _brightness);
  fields("gloss", _gloss);
}

}  // namespace Game::Wardling::Scripts::_00_Reward
