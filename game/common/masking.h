#pragma once

#include "game/common/game.h"
#include "platform/render/material.h"

namespace Alpha_Mask::Scripts {

using namespace platform;

// What an `AlphaMask` material needs to know of its mask.
struct MaskValues {
  Sprite texture;
  Vec2 tiling{1, 1};
  Vec2 offset;
  Affine worldToMask;
  bool enabled = true;

  bool operator==(const MaskValues&) const = default;
  void WriteTo(Material& material) const;
};

// Clips the sprites under its parent that have the `AlphaMask` material to the alpha of a picture. The picture covers
// one unit square of this object, or its widget, so the object's scale is the mask's size.
class Masking : public Component {
 public:
  bool IsMaskingEnabled() const { return _values.enabled; }
  void SetMaskingEnabled(bool enabled) { _values.enabled = enabled; }
  const Sprite& MainTex() const { return _values.texture; }
  void SetMainTex(const Sprite& texture) { _values.texture = texture; }
  Vec2 MainTexTiling() const { return _values.tiling; }
  void SetMainTexTiling(Vec2 tiling) { _values.tiling = tiling; }
  Vec2 MainTexOffset() const { return _values.offset; }
  void SetMainTexOffset(Vec2 offset) { _values.offset = offset; }
  const Affine& PreWorldToMask() const { return _written.worldToMask; }

  // The sprites are touched only when the mask has changed. This reaches one that has joined them since.
  void ScheduleFullMaskRefresh() { _fullMaskRefresh = true; }

  static bool IsMaskBackGroundMaterial(const Material& material) { return material.GetShader() == Shader::AlphaMask; }

  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;
  Affine WorldToMask() const;
  void UpdateSpriteMaterials() const;

  MaskValues _values;
  MaskValues _written;
  bool _fullMaskRefresh = true;
};

}  // namespace Alpha_Mask::Scripts
