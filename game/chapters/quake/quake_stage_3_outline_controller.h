/*
 * Keeps the rim's settings beside the sprite's own material, so that the rim can be taken off and
 * put back at will.
 */
#pragma once

#include "game/common/game.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::_10_Quake {

// Draws the sprite on its object with or without a coloured rim.
class Quake_Stage_3_OutlineController : public Component {
 public:
  void SetOutline(bool enable);
  void ToggleOutline() { SetOutline(!isOutlineActive); }
  void SetColor(Color color);
  void SetSize(float size);
  void SetSpeed(float spd) { speed = spd; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  // Overrides what SetOutline was told before the first frame.
  void OnFirstFrame() override { SetOutline(startWithOutline); }

  Color outlineColor{1, 0, 0, 1};
  float outlineSize = 1;
  float speed = 2;  // only kept
  Material outlineMatarila{Shader::Outline};
  bool startWithOutline = true;
  Ref<SpriteRenderer> sr;
  Material defaultMat;
  // The last state asked of SetOutline; the toggle and both look setters go by it.
  bool isOutlineActive = false;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
