#include "game/reward/shiny_effect.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_00_Reward {
namespace {

float GameTime() { return static_cast<float>(Time::Now()); }

}  // namespace

void ShinyEffect::OnCreate() {
  _sr = Get<SpriteRenderer>();
  if (_sr->GetMaterial().GetShader() == Shader::Shine) _mat = _sr->GetMaterial();
  SetUVRect();
  ApplyMaterialParams();
  Hide();
}

// The band runs over the sprite's own part of its page, from one side fully to the other.
void ShinyEffect::SetUVRect() {
  const Sprite& sprite = _sr->GetSprite();
  if (!sprite) return;
  _cachedSprite = sprite;
  const Rect uv = sprite.Uv();
  _mat.SetVector(UVMinID, {std::min(uv.min.x, uv.max.x), std::min(uv.min.y, uv.max.y), 0, 0});
  _mat.SetVector(UVMaxID, {std::max(uv.min.x, uv.max.x), std::max(uv.min.y, uv.max.y), 0, 0});
  _sr->SetMaterial(_mat);
}

// The band's way depends on its width alone, so that a renderer without a sprite sweeps too.
void ShinyEffect::ApplyMaterialParams() {
  _shineStart = _shineWidth + 1;
  _shineEnd = -_shineWidth;
  SetFloat(ShineWidthID, _shineWidth);
  SetFloat(ShineGlossID, _gloss);
}

void ShinyEffect::Hide() { SetFloat(ShineBrightnessID, 0); }

void ShinyEffect::SetFloat(std::string_view property, float value) {
  _mat.SetFloat(property, value);
  _sr->SetMaterial(_mat);
}

void ShinyEffect::PlayAfter(float delay) {
  SetUVRect();
  const float now = GameTime();
  _playAt = now + delay;
  _playEnd = now + delay + _duration;
  _isPlaying = true;
  ApplyMaterialParams();
  Hide();
}

void ShinyEffect::Stop() {
  _isPlaying = false;
  Hide();
}

void ShinyEffect::SetSpriteAndPlay(const Sprite& sprite, float delay) {
  _sr->SetSprite(sprite);
  PlayAfter(delay);
}

void ShinyEffect::OnFrame() {
  if (!_isPlaying) return;
  const float now = GameTime();
  if (now < _playAt) {
    if (!(_sr->GetSprite() == _cachedSprite)) SetUVRect();
    Hide();
  } else if (now < _playEnd) {
    const float k = std::clamp((now - _playAt) / _duration, 0.f, 1.f);
    SetFloat(ShineLocationID, _shineStart + (_shineEnd - _shineStart) * k);
    SetFloat(ShineBrightnessID, _brightness);
  } else {
    Hide();
    _isPlaying = false;
  }
}

void ShinyEffect::Describe(Fields& fields) {
  fields("duration", _duration);
  fields("shineWidth", _shineWidth);
  fields("brightness", _brightness);
  fields("gloss", _gloss);
}

}  // namespace Game::Wardling::Scripts::_00_Reward
